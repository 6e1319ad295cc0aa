#pragma once
// frmAdvResultsSpd: a month-by-month report of the shown sin as a grid under
// the sin's column header. The report builders fill the grid; the window
// prints, saves and copies it.
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "results/ResultsWindowBase.h"

#include "platform/Grid.h"

class AdvResultsSpdWindow : public ResultsWindowBase {
    Q_OBJECT
public:
    AdvResultsSpdWindow();


    // ------------------------------------------------------------ controls
    Platform::Grid *fgdAdvResultsSpd = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdSaveAs = nullptr;
    QPushButton *cmdExit = nullptr;

    // ------------------------------------------------------------ button and menu actions
    // The text Print puts out: the selection, or the whole grid below the
    // header when the selection is the single first cell of month 1 ("1 ").
    // Widening the selection selects the grid.
    QString PrintSelectionText();
    // Print: that text goes on the clipboard and to the printer.
    void PrintResults();
    // Save As: asks for the file and writes it (SaveToFile); Cancel writes nothing.
    void SaveResults();
    // One line per row below the header: a double quote, every cell followed
    // by a TAB, a double quote, CR LF.
    bool SaveToFile(const QString &path);
    QString SaveText() const;
    // Exit: empties the grid, hides the window and gives the current sin its
    // spreadsheet buttons back.
    void ExitResults() override;
    void SelectAllCells();
    void CopyCells();

    void ArrangeControls() override;


};

#pragma once
// frmAdvResultsDoc: a month-by-month report of the shown sin as text,
// descriptive or tab-separated under a column header. The report builders
// fill its text; the window prints, saves, copies and rebuilds the report in
// the other text style for the current sin.
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "results/ResultsWindowBase.h"

#include "platform/Controls.h"
#include "platform/RichTextBox.h"

class SinWindow;

class AdvResultsDocWindow : public ResultsWindowBase {
    Q_OBJECT
public:
    AdvResultsDocWindow();


    // ------------------------------------------------------------ controls
    Platform::RichTextBox *rtfAdvResultsDoc = nullptr;
    QGroupBox *SSFrame1_DocResults = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdSaveAs = nullptr;
    Platform::OptionButton *Opt_Doc = nullptr;   // "Descriptive Text"
    Platform::OptionButton *Opt_Csv = nullptr;   // "Comma Separated Data", selected at first
    QPushButton *cmdExit = nullptr;
    QAction *cmdCut = nullptr;
    QAction *cmdPaste = nullptr;

    // ------------------------------------------------------------ rebuild in the other style
    // For the current sin: descriptive text / tab-separated rows.
    void DocDocument();
    void CsvDocument();
    // Rebuilds the report the sin window ordered last (its FuturePast_Flag):
    // 1 past, 2 future, 3 the summary total; anything else leaves the text.
    void DocSinData(SinWindow *Form_ZoS, qint16 Sin_Past, qint16 Sin_Future, bool CSV_Text);

    // ------------------------------------------------------------ button and menu actions
    // Print: the selection, or the whole text when nothing is selected.
    void PrintResults();
    // Save As: selects the whole text when nothing is selected, asks for the
    // file and writes it (SaveToFile); Cancel writes nothing.
    void SaveResults();
    // Writes the selection (the whole text, selected first, when nothing is
    // selected) as one record: a double quote, the text, a double quote, CR LF.
    bool SaveToFile(const QString &path);
    // Exit: hides the window and gives the current sin its document buttons back.
    void ExitResults() override;
    void SelectAllText();
    void CopyText();
    void CutText();
    void PasteText();

    // The window's layout for its present size.
    void ArrangeControls() override;


};

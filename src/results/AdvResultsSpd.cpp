/*
 * Builds the grid results window with its print, save, copy and exit actions. Print and Copy use
 * the grid's Clip() text for the current selection. Save writes every row below row 0 itself, so
 * it does not depend on the selection. Exit empties the grid before hiding it and gives the
 * current sin its spreadsheet buttons back.
 */
#include "results/AdvResultsSpd.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/Controls.h"
#include "platform/Printing.h"
#include "platform/SaveFile.h"
#include "results/ResultsServices.h"

using Platform::SetGeometry;

namespace {
constexpr int InitialWidth = 9000;
constexpr int InitialHeight = 7845;
constexpr int MinimumSize = 5500;

} // namespace

AdvResultsSpdWindow::AdvResultsSpdWindow() : ResultsWindowBase(QStringLiteral("frmAdvResultsSpd"))
{

    fgdAdvResultsSpd = new Platform::Grid(this);
    fgdAdvResultsSpd->setObjectName(QStringLiteral("fgdAdvResultsSpd"));
    fgdAdvResultsSpd->setContextMenuPolicy(Qt::CustomContextMenu);
    cmdPrint = BoldButton(QStringLiteral("Print Results"), this, QStringLiteral("cmdPrint"));
    cmdSaveAs = BoldButton(QStringLiteral("File (Save As)"), this, QStringLiteral("cmdSaveAs"));
    cmdExit = BoldButton(QStringLiteral("Exit"), this, QStringLiteral("cmdExit"), 18);


    connect(cmdPrint, &QPushButton::clicked, this, &AdvResultsSpdWindow::PrintResults);
    connect(cmdSaveAs, &QPushButton::clicked, this, &AdvResultsSpdWindow::SaveResults);
    connect(cmdExit, &QPushButton::clicked, this, &AdvResultsSpdWindow::ExitResults);
    connect(cmdSelectAll, &QAction::triggered, this, &AdvResultsSpdWindow::SelectAllCells);
    connect(cmdCopy, &QAction::triggered, this, &AdvResultsSpdWindow::CopyCells);
    // The click position is mapped from the viewport(), the area the cells are drawn in, rather
    // than from the grid widget.
    connect(fgdAdvResultsSpd, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        RightClickMenu->popup(fgdAdvResultsSpd->viewport()->mapToGlobal(pos));
    });

    setMinimumSize(MinimumSize / Platform::TwipsPerPixel, MinimumSize / Platform::TwipsPerPixel);
    Platform::SetWidth(this, InitialWidth);
    Platform::SetHeight(this, InitialHeight);
    ArrangeControls();
}

// At the initial 9000 x 7845 twips the grid is 8200 x 5845 and the buttons' top is 200 + 5845 +
// 100 = 6145; Exit's left is 7000, so its right edge meets the grid's.
void AdvResultsSpdWindow::ArrangeControls()
{
    const int width = Platform::Width(this);
    const int height = Platform::Height(this);
    // A window made very small keeps every control at a size of at least 0.
    const int gridWidth = std::max(width - 800, 0);
    const int gridHeight = std::max(height - 2000, 0);
    SetGeometry(fgdAdvResultsSpd, 350, 200, gridWidth, gridHeight);
    const int buttonTop = 200 + gridHeight + 100;
    SetGeometry(cmdPrint, 350, buttonTop, 1500, 500);
    SetGeometry(cmdSaveAs, 350 + 1500, buttonTop, 1500, 500);
    SetGeometry(cmdExit, std::max(350 + gridWidth - 1550, 0), buttonTop, 1550, 500);
}




QString AdvResultsSpdWindow::PrintSelectionText()
{
    QString clip = fgdAdvResultsSpd->Clip();
    // After SelectAllCells the clip is read again, so the widened selection is what gets printed,
    // and it stays selected.
    if (clip == QStringLiteral("1 ")) {
        SelectAllCells();
        clip = fgdAdvResultsSpd->Clip();
    }
    return clip;
}

void AdvResultsSpdWindow::PrintResults()
{
    const QString text = PrintSelectionText();
    // Each Print overwrites the clipboard with the printed text.
    QGuiApplication::clipboard()->setText(text);
    Platform::PrintText(text, this, true, fgdAdvResultsSpd->font());
}

void AdvResultsSpdWindow::SaveResults()
{
    const QString path = Platform::GetSaveFileName(this, m_lastFileName);
    if (path.isEmpty())
        return;
    m_lastFileName = path;
    SaveToFile(path);
}

QString AdvResultsSpdWindow::SaveText() const
{
    const Platform::Grid *grid = fgdAdvResultsSpd;
    QString text;
    // Row 0 is skipped as the header whatever FixedRows is. For example, 3 rows of cells a and b
    // give two lines of quote, a TAB, b TAB, quote, CR LF; the last cell is followed by a TAB as
    // well.
    for (int r = 1; r < grid->Rows(); ++r) {
        text += u'"';
        for (int c = 0; c < grid->Cols(); ++c)
            text += grid->TextMatrix(r, c) + u'\t';
        text += QStringLiteral("\"\r\n");
    }
    return text;
}

bool AdvResultsSpdWindow::SaveToFile(const QString &path)
{
    return Platform::WriteTextFile(path, SaveText(), this);
}

void AdvResultsSpdWindow::ExitResults()
{
    Platform::Grid *grid = fgdAdvResultsSpd;
    // The grid is emptied before the hide, so the next report starts from an empty grid with
    // column 0 current.
    grid->SetFixedRows(0);
    grid->SetRows(0);
    grid->Clear();
    hide();
    grid->SetCol(0);
    ZoS_General::RestoreAdvResultsSpdButtons();
}

void AdvResultsSpdWindow::SelectAllCells()
{
    // From the first row below the header: every month is selected.
    fgdAdvResultsSpd->SetRow(fgdAdvResultsSpd->FixedRows());
    fgdAdvResultsSpd->SelectToEnd();
}

void AdvResultsSpdWindow::CopyCells()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(fgdAdvResultsSpd->Clip());
}

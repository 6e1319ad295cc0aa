/*
 * Builds the text-report results window: a RichTextBox holding the report, a frame with Print,
 * Save As and the two style options, and Exit, all placed in twips. The style options rebuild the
 * report for the sin chosen by SinToRebuild through DocSinData. DocSinData hands the past and
 * future cases to the ZoS_CombFunctions builders and sets the summary total text itself. Print,
 * save and the context-menu edits all work on the box's selection, falling back to the whole text
 * where the code does so. Save As keeps the last chosen name in m_lastFileName and offers it the
 * next time.
 */
#include "results/AdvResultsDoc.h"

#include <QClipboard>
#include <QGuiApplication>

#include "engine/SinRegistry.h"
#include "engine/SinWindow.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Printing.h"
#include "platform/SaveFile.h"
#include "results/ResultsServices.h"
#include "results/SummaryTotals.h"
#include "shared/SharedState.h"

using Platform::SetGeometry;

namespace {
// Sizes in twips: the minimums are divided by Platform::TwipsPerPixel, and the initial size goes
// through SetWidth and SetHeight.
constexpr int InitialWidth = 9000;
constexpr int InitialHeight = 8345;
constexpr int MinimumWidth = 8000;
constexpr int MinimumHeight = 5500;

} // namespace

AdvResultsDocWindow::AdvResultsDocWindow() : ResultsWindowBase(QStringLiteral("frmAdvResultsDoc"))
{
    setWindowTitle(QStringLiteral("Advanced Smoking Results - Document Style (Rich Text Format)"));

    rtfAdvResultsDoc = new Platform::RichTextBox(this);
    rtfAdvResultsDoc->setObjectName(QStringLiteral("rtfAdvResultsDoc"));
    QFont textFont(QStringLiteral("Century Schoolbook"));
    textFont.setPointSizeF(8.25);
    rtfAdvResultsDoc->setFont(textFont);
    rtfAdvResultsDoc->setContextMenuPolicy(Qt::CustomContextMenu);

    SSFrame1_DocResults =
        new QGroupBox(QStringLiteral("Maximize Window in Comma Separated Mode to Align Columns"), this);
    SSFrame1_DocResults->setObjectName(QStringLiteral("SSFrame1_DocResults"));
    cmdPrint = new QPushButton(QStringLiteral("Print Results"), SSFrame1_DocResults);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdSaveAs = new QPushButton(QStringLiteral("File (Save As)"), SSFrame1_DocResults);
    cmdSaveAs->setObjectName(QStringLiteral("cmdSaveAs"));
    Opt_Doc = new Platform::OptionButton(QStringLiteral("Descriptive Text"), SSFrame1_DocResults);
    Opt_Doc->setObjectName(QStringLiteral("Opt_Doc"));
    Opt_Csv = new Platform::OptionButton(QStringLiteral("Comma Separated Data"), SSFrame1_DocResults);
    Opt_Csv->setObjectName(QStringLiteral("Opt_Csv"));
    Opt_Csv->SetValue(true);   // before the handlers are wired: no rebuild at creation
    cmdExit = BoldButton(QStringLiteral("Exit"), this, QStringLiteral("cmdExit"), 18);

    // Cut and Paste are appended to the inherited RightClickMenu; the Select All and Copy actions
    // connected below come with that base.
    cmdCut = RightClickMenu->addAction(QStringLiteral("Cut"));
    cmdCut->setObjectName(QStringLiteral("cmdCut"));
    cmdPaste = RightClickMenu->addAction(QStringLiteral("Paste"));
    cmdPaste->setObjectName(QStringLiteral("cmdPaste"));

    connect(Opt_Csv, &Platform::OptionButton::Click, this, &AdvResultsDocWindow::CsvDocument);
    connect(Opt_Doc, &Platform::OptionButton::Click, this, &AdvResultsDocWindow::DocDocument);
    connect(cmdPrint, &QPushButton::clicked, this, &AdvResultsDocWindow::PrintResults);
    connect(cmdSaveAs, &QPushButton::clicked, this, &AdvResultsDocWindow::SaveResults);
    connect(cmdExit, &QPushButton::clicked, this, &AdvResultsDocWindow::ExitResults);
    connect(cmdSelectAll, &QAction::triggered, this, &AdvResultsDocWindow::SelectAllText);
    connect(cmdCopy, &QAction::triggered, this, &AdvResultsDocWindow::CopyText);
    connect(cmdCut, &QAction::triggered, this, &AdvResultsDocWindow::CutText);
    connect(cmdPaste, &QAction::triggered, this, &AdvResultsDocWindow::PasteText);
    // The box asks for a custom context menu, so the window's own menu pops up at the click,
    // mapped from box coordinates to the screen.
    connect(rtfAdvResultsDoc, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { RightClickMenu->popup(rtfAdvResultsDoc->mapToGlobal(pos)); });

    setMinimumSize(MinimumWidth / Platform::TwipsPerPixel, MinimumHeight / Platform::TwipsPerPixel);
    Platform::SetWidth(this, InitialWidth);
    Platform::SetHeight(this, InitialHeight);
    ArrangeControls();
}

// At the initial 9000 x 8345 twips the text box is 8200 x 6345, placed at 350,200, and the frame
// top is 200 + 6345 + 50 = 6595.
void AdvResultsDocWindow::ArrangeControls()
{
    const int width = Platform::Width(this);
    const int height = Platform::Height(this);
    // A window made very small keeps every control at a size of at least 0.
    const int textWidth = std::max(width - 800, 0);
    const int textHeight = std::max(height - 2000, 0);
    SetGeometry(rtfAdvResultsDoc, 350, 200, textWidth, textHeight);
    const int frameTop = 200 + textHeight + 50;
    // The frame and its options a little wider than drawn, so that
    // "Comma Separated Data" shows whole.
    SetGeometry(SSFrame1_DocResults, 350, frameTop, 5655, 945);
    // These positions are inside the frame, since the buttons and options are its children.
    SetGeometry(cmdPrint, 180, 270, 1500, 500);
    SetGeometry(cmdSaveAs, 180 + 1500, 270, 1500, 500);
    SetGeometry(Opt_Doc, 3420, 180, 1665, 345);
    SetGeometry(Opt_Csv, 3420, 510, 2205, 315);
    // Exit's right edge meets the box's right edge (350 + textWidth); at the initial width its
    // left is 350 + 8200 - 1550 = 7000.
    SetGeometry(cmdExit, std::max(350 + textWidth - 1550, 0), frameTop, 1550, 500);
}




// ---------------------------------------------------------------- rebuild

namespace {

// The sin whose report is rebuilt in the other style: the one whose report the
// window shows (the user may have moved to another sin since), else the
// current sin.
int SinToRebuild()
{
    if (SinWindow *shown = ZoS_General::SinOfShownDocReport())
        return shown->SinIndex();
    return ZoS_General::SinIndexOf(ZoS_General::CurrentSinName);
}

} // namespace

void AdvResultsDocWindow::DocDocument()
{
    // A sin with no existing window gets no rebuild, and the text stays as it was.
    const int sin = SinToRebuild();
    if (SinWindow *w = ExistingSinWindow(sin))
        DocSinData(w, ZoS_General::PastSinTab(sin), ZoS_General::FutureSinTab(sin), true);
}

void AdvResultsDocWindow::CsvDocument()
{
    const int sin = SinToRebuild();
    if (SinWindow *w = ExistingSinWindow(sin))
        DocSinData(w, ZoS_General::PastSinTab(sin), ZoS_General::FutureSinTab(sin), false);
}

void AdvResultsDocWindow::DocSinData(SinWindow *Form_ZoS, qint16 Sin_Past, qint16 Sin_Future, bool CSV_Text)
{
    if (!Form_ZoS)
        return;
    qint16 index = Form_ZoS->CurrentIndexSub;   // the rebuild's own month index
    try {
        // Only case 3 writes rtfAdvResultsDoc here; cases 1 and 2 leave the work to the
        // ZoS_CombFunctions builders, passing true as their third argument.
        switch (Form_ZoS->FuturePast_Flag) {
        case 1:
            ZoS_CombFunctions::BuildAdvResultsDocPast(Form_ZoS, CSV_Text, true, index, Sin_Past);
            break;
        case 2:
            ZoS_CombFunctions::BuildAdvResultsDocFuture(Form_ZoS, CSV_Text, true, index, Sin_Future);
            break;
        case 3:
            rtfAdvResultsDoc->SetText(
                ZoS_Results::BuildSummaryTotalDoc(Form_ZoS, CSV_Text, index, Sin_Past, Sin_Future));
            break;
        default:
            break;
        }
    } catch (const std::exception &error) {
        ZoS_Results::ReportFailed(error, this);
    }
}

// ---------------------------------------------------------------- print, save, edit

void AdvResultsDocWindow::PrintResults()
{
    // The flag tells PrintText whether it got the selection or the whole text.
    const bool selection = rtfAdvResultsDoc->SelLength() > 0;
    const QString text = selection ? rtfAdvResultsDoc->SelText() : rtfAdvResultsDoc->Text();
    Platform::PrintText(text, this, selection, rtfAdvResultsDoc->font());
}

void AdvResultsDocWindow::SaveResults()
{
    // Selecting everything before the dialog opens makes SaveToFile write the whole text; the
    // selection stays even when the dialog is cancelled.
    if (rtfAdvResultsDoc->SelLength() == 0)
        rtfAdvResultsDoc->SelectAll();
    const QString path = Platform::GetSaveFileName(this, m_lastFileName);
    if (path.isEmpty())
        return;
    // The name is kept only after a non-empty answer, so Cancel goes on offering the earlier name;
    // it is kept even if the write then fails.
    m_lastFileName = path;
    SaveToFile(path);
}

bool AdvResultsDocWindow::SaveToFile(const QString &path)
{
    // Repeated here so that a direct call, not only one through SaveResults, writes the whole text
    // when nothing is selected.
    if (rtfAdvResultsDoc->SelLength() == 0)
        rtfAdvResultsDoc->SelectAll();
    // For a selection of two lines A CR LF B the record is quote, A CR LF B, quote, CR LF; quotes
    // inside the text are written as they are.
    const QString record = u'"' + rtfAdvResultsDoc->SelText() + u'"' + QStringLiteral("\r\n");
    return Platform::WriteTextFile(path, record, this);
}

void AdvResultsDocWindow::ExitResults()
{
    // hide() keeps the window and its text for the next report.
    hide();
    ZoS_General::RestoreAdvResultsDocButtons();
}

void AdvResultsDocWindow::SelectAllText()
{
    rtfAdvResultsDoc->SelectAll();
}

void AdvResultsDocWindow::CopyText()
{
    // An empty selection puts an empty text on the clipboard.
    QGuiApplication::clipboard()->setText(rtfAdvResultsDoc->SelText());
}

void AdvResultsDocWindow::CutText()
{
    QGuiApplication::clipboard()->setText(rtfAdvResultsDoc->SelText());
    // The text is copied before the selection is deleted, since SetSelText with an empty text
    // removes it.
    rtfAdvResultsDoc->SetSelText(QString());
}

void AdvResultsDocWindow::PasteText()
{
    // Going through SetSelText changes the kept Text() as well as what the widget shows.
    rtfAdvResultsDoc->SetSelText(QGuiApplication::clipboard()->text());
}

// Report buttons of every sin window and the summary-total reports.
#include "engine/SinWindow.h"

#include "engine/ZoS_CombFunctions.h"
#include "platform/Grid.h"
#include "platform/RichTextBox.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/ResultsServices.h"
#include "results/SummaryTotals.h"

namespace {

// A report of one tab, in the grid or as a document, then its window shown
// and this style's report buttons suspended while it is open.
void SingleTabReport(SinWindow *w, bool future, bool document)
{
    // A future tab sets FuturePast_Flag to 2 and a past tab sets it to 1; the summary-total
    // document below sets 3.
    w->FuturePast_Flag = future ? 2 : 1;
    const qint16 sinTab = future ? w->SinTabFuture() : w->SinTabPast();
    // If a builder throws, the failure is reported and the function returns before any window is
    // shown or any buttons are suspended.
    try {
        if (document) {
            AdvResultsDocWindow *doc = frmAdvResultsDoc();
            // The document style comes from the option button in the document window, so the
            // report follows whatever style was last chosen there.
            const bool style = doc->Opt_Doc->Value();
            future ? ZoS_CombFunctions::BuildAdvResultsDocFuture(w, style, true, w->CurrentIndexSub, sinTab)
                   : ZoS_CombFunctions::BuildAdvResultsDocPast(w, style, true, w->CurrentIndexSub, sinTab);
        } else {
            future ? ZoS_CombFunctions::BuildAdvResultsSpdFuture(w, true, true, w->CurrentIndexSub, sinTab)
                   : ZoS_CombFunctions::BuildAdvResultsSpdPast(w, true, true, w->CurrentIndexSub, sinTab);
        }
    } catch (const std::exception &error) {
        ZoS_Results::ReportFailed(error, w);
        return;
    }
    if (document) {
        AdvResultsDocWindow *doc = frmAdvResultsDoc();
        doc->SetCaption(w->Info().ResultsCaptionWord()
                        + QStringLiteral(" Results - Document Style (Rich Text Format)"));
        doc->show();
        // The buttons of this style are suspended only after the window is shown, and only when
        // the report was built.
        ZoS_General::SuspendAdvResultsDocButtons();
    } else {
        AdvResultsSpdWindow *spd = frmAdvResultsSpd();
        spd->SetCaption(w->Info().ResultsCaptionWord() + QStringLiteral(" Results - SpreadSheet Style"));
        spd->show();
        ZoS_General::SuspendAdvResultsSpdButtons();
    }
}

// Past report, the gap up to the first future period and the future report in the grid.
void SummaryTotalSpdReport(SinWindow *w)
{
    // Unlike the other reports, this one leaves FuturePast_Flag unchanged.
    try {
        ZoS_Results::BuildSummaryTotalSpd(w, w->CurrentIndexSub, w->SinTabPast(), w->SinTabFuture());
    } catch (const std::exception &error) {
        ZoS_Results::ReportFailed(error, w);
        return;
    }
    AdvResultsSpdWindow *spd = frmAdvResultsSpd();
    spd->SetCaption(w->Info().ResultsCaptionWord() + QStringLiteral(" Results - SpreadSheet Style"));
    spd->show();
    ZoS_General::SuspendAdvResultsSpdButtons();
}

// The same as one document, in the style chosen in the document window.
void SummaryTotalDocReport(SinWindow *w)
{
    w->FuturePast_Flag = 3;
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    try {
        // The builder returns the text, and this function puts it into the document box itself.
        const QString text = ZoS_Results::BuildSummaryTotalDoc(w, doc->Opt_Doc->Value(), w->CurrentIndexSub,
                                                                w->SinTabPast(), w->SinTabFuture());
        doc->rtfAdvResultsDoc->SetText(text);
    } catch (const std::exception &error) {
        ZoS_Results::ReportFailed(error, w);
        return;
    }
    doc->SetCaption(w->Info().ResultsCaptionWord() + QStringLiteral(" Results - Document Style (Rich Text Format)"));
    doc->show();
    ZoS_General::SuspendAdvResultsDocButtons();
}

} // namespace

// The return value is the box's own Text after SetText, not the argument, so callers get the text
// as the box holds it.
QString SinWindow::ShowReportText(const QString &text)
{
    Platform::RichTextBox *rtf = frmAdvResultsDoc()->rtfAdvResultsDoc;
    rtf->SetText(text);
    return rtf->Text();
}

// Leaves the grid with one row and no fixed rows, and hides its window. FinishReportGrid is meant
// to follow once the rows are filled.
void SinWindow::StartReportGrid()
{
    AdvResultsSpdWindow *window = frmAdvResultsSpd();
    Platform::Grid *grid = window->fgdAdvResultsSpd;
    grid->Clear();
    grid->SetRows(1);
    grid->SetFixedRows(0);
    window->hide();
}

void SinWindow::FinishReportGrid()
{
    // SetupAdvResultsGrid runs first; then, if row 1 still reads "0" in column 0, that row is
    // removed.
    ZoS_General::SetupAdvResultsGrid();
    Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    if (grid->TextMatrix(1, 0) == QStringLiteral("0"))
        grid->RemoveItem(1);
}

void SinWindow::WireReportButtons()
{
    struct SingleButton {
        QPushButton *button;
        bool future;
        bool document;
    };
    // Each entry pairs a report button with the tab it reports on and its style. The Summary
    // buttons run the same single-tab report as the plain ones, e.g. cmdAdvResultsDocSummaryFut
    // gives future = true, document = true.
    const SingleButton single[] = {
        {cmdAdvResultsSpdPast, false, false},        {cmdAdvResultsDocPast, false, true},
        {cmdAdvResultsSpdFut, true, false},          {cmdAdvResultsDocFut, true, true},
        {cmdAdvResultsSpdSummaryPast, false, false}, {cmdAdvResultsDocSummaryPast, false, true},
        {cmdAdvResultsSpdSummaryFut, true, false},   {cmdAdvResultsDocSummaryFut, true, true},
    };
    for (const SingleButton &b : single) {
        // A button that this window lacks is null, and it is skipped, so it gets no connection.
        if (!b.button)
            continue;
        // future and document are copied into the lambda because b refers to the local array,
        // which is gone once this function returns.
        connect(b.button, &QPushButton::clicked, this,
                [this, future = b.future, document = b.document] { SingleTabReport(this, future, document); });
    }
    if (cmdAdvResultsSpdSummaryTot)
        connect(cmdAdvResultsSpdSummaryTot, &QPushButton::clicked, this, [this] { SummaryTotalSpdReport(this); });
    if (cmdAdvResultsDocSummaryTot)
        connect(cmdAdvResultsDocSummaryTot, &QPushButton::clicked, this, [this] { SummaryTotalDocReport(this); });
}

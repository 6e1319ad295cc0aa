/*
 * Decides which parts of a summary-total report a sin window has, then builds them in order: the
 * past report, the gap up to the first future period, and the future report. SummaryTotalParts
 * reads the tab settings and total boxes. PrepareSummaryGap then loads running values onto the sin
 * window before the gap builder runs. The document and grid builders follow the same order and
 * share CurIndex as a running position through the whole report.
 */
#include "results/SummaryTotals.h"

#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Controls.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/SharedState.h"

namespace ZoS_Results {

using namespace ZoS_General;

double TotalAmount(const Platform::TextBox *box)
{
    return box ? Platform::ToNumber(StripEuroSign(box->Text())) : 0.0;
}

SummaryParts SummaryTotalParts(SinWindow *Form_ZoS, qint16 SinTabPast, qint16 SinTabFut)
{
    SummaryParts parts;
    // Scanning upwards leaves the highest period that is set and on: with periods 2 and 5 on,
    // LastPast ends at 5. With none on, it stays 0.
    for (qint16 k = 1; k <= PeriodCount; ++k)
        if (EngineUtil::SetAndOn(k, SinTabPast))
            parts.LastPast = k;
    // Scanning downwards leaves the lowest period: with periods 3 and 6 on, FirstFuture ends at 3.
    for (qint16 k = PeriodCount; k >= 1; --k)
        if (EngineUtil::SetAndOn(k, SinTabFut))
            parts.FirstFuture = k;
    // A tab whose total reads as 0, or that has no period switched on, drops out of the report
    // entirely.
    parts.Past = TotalAmount(Form_ZoS->txtResultsTotalPast) != 0 && parts.LastPast != 0;
    parts.Future = TotalAmount(Form_ZoS->txtResultsTotalFut) != 0 && parts.FirstFuture != 0;
    return parts;
}

void PrepareSummaryGap(SinWindow *Form_ZoS, const SummaryParts &parts, qint16 SinTabPast)
{
    const qint16 p = parts.LastPast;
    // This runs only when both parts are present, so p is a real period here and never 0.
    Form_ZoS->CurrentCumulativeCostWithInterest = TotalAmount(Form_ZoS->txtCumulativeResultsPeriodPast[p]);
    Form_ZoS->PastBeginManualDate = PeriodStopDate[p][SinTabPast];
    Form_ZoS->CurrentCumulativeCost = TotalAmount(Form_ZoS->txtResultsTotalPast);
}

QString BuildSummaryTotalDoc(SinWindow *Form_ZoS, bool TextType, qint16 &CurIndex, qint16 SinTabPast,
                             qint16 SinTabFut)
{
    const SummaryParts parts = SummaryTotalParts(Form_ZoS, SinTabPast, SinTabFut);
    QString text;
    if (parts.Past)
        text += ZoS_CombFunctions::BuildAdvResultsDocPast(Form_ZoS, TextType, true, CurIndex, SinTabPast);
    if (parts.Past && parts.Future) {
        // The gap builder receives the costs as arguments, but PastBeginManualDate is only set on
        // the window, so this call must come first.
        PrepareSummaryGap(Form_ZoS, parts, SinTabPast);
        text += Form_ZoS->ParametersForMonthInPeriodDocBetweenPeriodsPast(
            false, parts.LastPast, TextType, CurIndex, Form_ZoS->CurrentCumulativeCost,
            Form_ZoS->CurrentCumulativeCostWithInterest, PeriodStopDate[parts.LastPast][SinTabPast],
            PeriodStartDate[parts.FirstFuture][SinTabFut]);
    }
    if (parts.Future)
        text += ZoS_CombFunctions::BuildAdvResultsDocFuture(Form_ZoS, TextType, !parts.Past, CurIndex, SinTabFut);
    return text;
}

void BuildSummaryTotalSpd(SinWindow *Form_ZoS, qint16 &CurIndex, qint16 SinTabPast, qint16 SinTabFut)
{
    const SummaryParts parts = SummaryTotalParts(Form_ZoS, SinTabPast, SinTabFut);
    if (parts.Past)
        ZoS_CombFunctions::BuildAdvResultsSpdPast(Form_ZoS, true, true, CurIndex, SinTabPast);
    Form_ZoS->FuturePast_Flag = 1;
    if (parts.Past && parts.Future) {
        PrepareSummaryGap(Form_ZoS, parts, SinTabPast);
        Form_ZoS->ParametersForMonthInPeriodSpdBetweenPeriodsPast(
            false, parts.LastPast, CurIndex, Form_ZoS->CurrentCumulativeCost,
            Form_ZoS->CurrentCumulativeCostWithInterest, PeriodStopDate[parts.LastPast][SinTabPast],
            PeriodStartDate[parts.FirstFuture][SinTabFut]);
    }
    if (parts.Future)
        ZoS_CombFunctions::BuildAdvResultsSpdFuture(Form_ZoS, !parts.Past, !parts.Past, CurIndex, SinTabFut);
    Form_ZoS->FuturePast_Flag = 2;
}

void ReportFailed(const std::exception &error, QWidget *parent)
{
    // The exception text is read as local 8-bit text before it goes into the message.
    Platform::MsgBox(QStringLiteral("The report could not be made: %1").arg(QString::fromLocal8Bit(error.what())),
                     QString(), parent);
}

} // namespace ZoS_Results

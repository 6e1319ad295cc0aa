// Setting a period (captions, result boxes, tab total and cumulative chain)
// and switching set periods on and off.
#include "engine/ZoS_CombFunctions.h"

#include <QStringList>
#include <exception>

#include "engine/CostCore.h"
#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "platform/Controls.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

namespace ZoS_CombFunctions {

using namespace ZoS_General;
using namespace EngineUtil;
using Platform::SetEnabled;
using Platform::SetVisible;

namespace {

constexpr int SetColor = 49152;  // green
constexpr int UnsetColor = 255;  // red

// The user's dates of a period are usable: both are months and the stop
// does not lie before the start. Otherwise the user is told why.
bool DatesInOrder(const QString &start, const QString &stop)
{
    // Non-months are turned away before MonthIndex is reached, so no month computation runs on a
    // text that has no year.
    if (!IsMonthLabel(start) || !IsMonthLabel(stop)) {
        Platform::MsgBox(QStringLiteral("Please choose a start month and a stop month from the lists, "
                                        "then press Set again."));
        return false;
    }
    // Equal months pass, so a period can be one month long.
    if (MonthIndex(stop) < MonthIndex(start)) {
        Platform::MsgBox(QStringLiteral("The stop month (%1) lies before the start month (%2).\r\n"
                                        "Please choose a stop month on or after the start month, "
                                        "then press Set again.")
                             .arg(stop, start));
        return false;
    }
    return true;
}

// The tab's result boxes, total and chain as the core works them out; an
// unset period's hidden boxes keep "0".
void ShowTabResults(SinWindow *form, bool future, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    // One walk of the core computes every period's cost, cumulative value and the tab total
    // together.
    const CostCore::TabResults r = CostCore::WalkTab(*form, future, SinTab);
    for (int j = 1; j <= 4; ++j) {
        tab.txtResultsPeriod[j]->SetText(r.Set[j] ? MoneyText(r.Cost[j]) : QStringLiteral("0"));
        tab.txtCumulativeResultsPeriod[j]->SetText(r.Set[j] ? MoneyText(r.Cumulative[j]) : QStringLiteral("0"));
    }
    tab.txtResultsTotal->SetText(MoneyText(r.Total));
}

void ApplyPeriodEnabledStates(SinWindow *form, bool future, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int t = SinTab;
    // The ribbons are read into PeriodIncluded before they decide which boxes show.
    TakeRibbonFlags(tab, SinTab);
    bool anySet = false;
    for (int j = 1; j <= 4; ++j) {
        // Unset periods are skipped, so their boxes keep whatever visibility they had.
        if (!PeriodSet[j][t])
            continue;
        anySet = true;
        const bool on = PeriodIncluded[j][t];
        SetVisible(tab.txtResultsPeriod[j], on);
        SetEnabled(tab.txtResultsPeriod[j], on);
        SetVisible(tab.txtCumulativeResultsPeriod[j], on);
        SetEnabled(tab.txtCumulativeResultsPeriod[j], on);
    }
    // One recalculation on the complete state shows what a run after each
    // period would show last.
    if (anySet)
        ShowTabResults(form, future, SinTab);
}

void SetPeriod(SinWindow *form, bool future, qint16 Period, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int k = Period;
    const int t = SinTab;
    // A period number outside 1..4 changes nothing.
    if (k < 1 || k > 4)
        return;
    // Nothing changes for a period whose dates cannot be computed.
    if (!DatesInOrder(PeriodStartDate[k][t], PeriodStopDate[k][t]))
        return;
    const QString stopText = tab.comStop->Text();
    // The stop month shown in the list wins when it is a month; otherwise the stored stop date is
    // used. It serves only the limit test below.
    const QString stop = IsMonthLabel(stopText) ? stopText : PeriodStopDate[k][t];
    const int m = GetMonthNumber(stop);
    const int y = GetYearNumber(stop);
    const QString word = tab.TabWord();

    for (int j = 1; j <= 4; ++j) {
        OptionButton *option = tab.optTimePeriod[j];
        // Periods 1..k become set and shown, and the later ones are unset and hidden. With k = 2,
        // periods 3 and 4 lose their set state and their boxes.
        if (j <= k) {
            SetEnabled(option, true);
            option->setText(QStringLiteral("%1 Period %2 SET to Dates: (%3) to (%4)")
                                .arg(word)
                                .arg(j)
                                .arg(PeriodStartDate[j][t], PeriodStopDate[j][t]));
            option->SetForeColor(SetColor);
            SetEnabled(tab.frmEnabledDisabledPeriod[j], true);
            SetEnabled(tab.rbnEnabledPeriod[j], true);
            SetEnabled(tab.rbnDisabledPeriod[j], true);
            PeriodSet[j][t] = true;
            SetEnabled(tab.txtResultsPeriod[j], true);
            SetVisible(tab.txtResultsPeriod[j], true);
            SetEnabled(tab.txtCumulativeResultsPeriod[j], true);
            SetVisible(tab.txtCumulativeResultsPeriod[j], true);
        } else {
            SetEnabled(option, false);
            option->setText(QStringLiteral("%1 Period %2").arg(word).arg(j));
            option->SetForeColor(UnsetColor);
            SetEnabled(tab.frmEnabledDisabledPeriod[j], false);
            SetEnabled(tab.rbnEnabledPeriod[j], false);
            SetEnabled(tab.rbnDisabledPeriod[j], false);
            PeriodSet[j][t] = false;
            SetEnabled(tab.txtResultsPeriod[j], false);
            SetVisible(tab.txtResultsPeriod[j], false);
            SetEnabled(tab.txtCumulativeResultsPeriod[j], false);
            SetVisible(tab.txtCumulativeResultsPeriod[j], false);
        }
    }

    // The next period opens unless this one ends in the tab's limit month.
    if (k < 4) {
        const QString limit = future ? MonthAfterPresentLabel() : PresentMonthLabel();
        // In the future tab the limit is the month after the present, and in the past tab it is
        // the present month. A period ending there leaves period k + 1 unavailable.
        const bool atLimit = m == GetMonthNumber(limit) && y == GetYearNumber(limit);
        SetEnabled(tab.optTimePeriod[k + 1], !atLimit);
    }
    SetEnabled(tab.txtResultsTotal, true);
    SetVisible(tab.txtResultsTotal, true);
    // Ribbons 2..4 are switched back on, and ApplyPeriodEnabledStates reads them, so every set
    // period from 2 to 4 counts as included. Period 1's ribbon is left as it is.
    for (int j = 2; j <= 4; ++j) {
        tab.rbnEnabledPeriod[j]->SetValue(true);
        tab.rbnDisabledPeriod[j]->SetValue(false);
    }
    SetEnabled(tab.cmdSetPeriodParams, false);
    // Period 1 is always set by the loop above, since k is at least 1.
    if (PeriodSet[1][t]) {
        SetEnabled(tab.cmdAdvResultsDoc, true);
        SetEnabled(tab.cmdAdvResultsSpd, true);
        SetEnabled(tab.cmdAdvResultsDocSummary, true);
        SetEnabled(tab.cmdAdvResultsSpdSummary, true);
        // Only the past tab turns on the window's total summary buttons.
        if (!future) {
            SetEnabled(form->cmdAdvResultsDocSummaryTot, true);
            SetEnabled(form->cmdAdvResultsSpdSummaryTot, true);
        }
    }
    // Every period after k is marked as not yet visited again.
    for (int j = k + 1; j <= 4; ++j)
        PeriodFirstVisit[j][t] = true;

    // The ribbons were set above: flags, boxes, total and chain follow them,
    // worked out once.
    ApplyPeriodEnabledStates(form, future, SinTab);
}

} // namespace

bool PeriodDatesInOrder(SinWindow *Form_ZoS, bool future)
{
    PeriodTab &tab = Form_ZoS->TabOf(future);
    // Checks the texts the lists show now, while SetPeriod checks the stored dates.
    return DatesInOrder(tab.comStart->Text(), tab.comStop->Text());
}

QString ClearLaterPeriodsPrompt(SinWindow *Form_ZoS, bool future, qint16 Period, qint16 SinTab)
{
    QStringList later;
    // Collects the later periods that are still set. With none, the empty text tells the caller
    // there is nothing to ask.
    for (int j = Period + 1; j <= 4; ++j)
        if (PeriodSet[j][SinTab])
            later << QString::number(j);
    if (later.isEmpty())
        return QString();
    const QString word = Form_ZoS->TabOf(future).TabWord();
    const QString period = QStringLiteral("%1 Period %2").arg(word).arg(Period);
    const bool one = later.size() == 1;
    // The last number is taken out so the rest can be joined with commas. Set periods 2, 3 and 4
    // give "Periods 2, 3 and 4", with TabWord in front.
    const QString last = later.takeLast();
    const QString cleared = one ? QStringLiteral("%1 Period %2").arg(word, last)
                                : QStringLiteral("%1 Periods %2 and %3").arg(word, later.join(QStringLiteral(", ")), last);
    // One sentence a line, each well under the box's line width, so that no
    // period's name is broken over two lines.
    return QStringLiteral("Setting %1 again clears %2, which %3 set.\r\n"
                          "%4 dates, inputs and results are lost, since %5 dates may no longer follow on.\r\n"
                          "Press OK to set %1 and clear %6, or Cancel to keep every period as it is.")
        .arg(period, cleared, one ? QStringLiteral("is") : QStringLiteral("are"),
             one ? QStringLiteral("Its") : QStringLiteral("Their"), one ? QStringLiteral("its") : QStringLiteral("their"),
             one ? QStringLiteral("it") : QStringLiteral("them"));
}

void SetPeriodFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SetPeriod(Form_ZoS, true, Period, SinTab);
}

void SetPeriodPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SetPeriod(Form_ZoS, false, Period, SinTab);
}

void ApplyPeriodEnabledStatesFuture(SinWindow *Form_ZoS, qint16 SinTab)
{
    ApplyPeriodEnabledStates(Form_ZoS, true, SinTab);
}

void ApplyPeriodEnabledStatesPast(SinWindow *Form_ZoS, qint16 SinTab)
{
    ApplyPeriodEnabledStates(Form_ZoS, false, SinTab);
}

} // namespace ZoS_CombFunctions

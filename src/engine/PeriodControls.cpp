// Which period options, frames and report buttons of a tab can be used, and
// a tab's controls and period arrays put into their first state.
#include "engine/ZoS_CombFunctions.h"

#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

namespace ZoS_CombFunctions {

using namespace ZoS_General;
using namespace EngineUtil;
using Platform::SetEnabled;
using Platform::SetVisible;

namespace {

// Periods 2..Count usable, the rest of 2..4 not; any Count outside 1..4
// changes nothing.
template <typename Control>
void ApplyCountRule(const std::array<Control *, 5> &controls, qint16 Count)
{
    // Period 1 and index 0 are never touched, so period 1 keeps whatever state it has.
    if (Count < 1 || Count > 4)
        return;
    for (int k = 2; k <= 4; ++k)
        SetEnabled(controls[k], k <= Count);
}

void EnablePeriodOptions(PeriodTab &tab, qint16 Count)
{
    ApplyCountRule(tab.optTimePeriod, Count);
}

void EnablePeriodFrames(PeriodTab &tab, qint16 Count)
{
    ApplyCountRule(tab.frmEnabledDisabledPeriod, Count);
    // Each period's frame and both of its ribbons follow the same rule.
    ApplyCountRule(tab.rbnEnabledPeriod, Count);
    ApplyCountRule(tab.rbnDisabledPeriod, Count);
}

void SetReportButtonsEnabled(PeriodTab &tab, bool on)
{
    SetEnabled(tab.cmdAdvResultsDoc, on);
    SetEnabled(tab.cmdAdvResultsSpd, on);
    SetEnabled(tab.cmdAdvResultsDocSummary, on);
    SetEnabled(tab.cmdAdvResultsSpdSummary, on);
}

void UpdateAdvResultsButtons(PeriodTab &tab, qint16 SinTab)
{
    // Ribbon values are copied into PeriodIncluded first, so the test below sees the ribbons as
    // they stand now.
    TakeRibbonFlags(tab, SinTab);
    bool any = false;
    // The buttons are on when at least one of the four periods is set and switched on.
    for (int k = 1; k <= 4; ++k) {
        if (SetAndOn(k, SinTab))
            any = true;
    }
    SetReportButtonsEnabled(tab, any);
}

void HideResultBoxes(PeriodTab &tab)
{
    // Hides each period's result and cumulative box along with the total, whatever was set before.
    for (int k = 1; k <= 4; ++k) {
        SetEnabled(tab.txtResultsPeriod[k], false);
        SetVisible(tab.txtResultsPeriod[k], false);
        SetEnabled(tab.txtCumulativeResultsPeriod[k], false);
        SetVisible(tab.txtCumulativeResultsPeriod[k], false);
    }
    SetEnabled(tab.txtResultsTotal, false);
    SetVisible(tab.txtResultsTotal, false);
}

void ResetPeriodControls(SinWindow *form, bool future)
{
    PeriodTab &tab = form->TabOf(future);
    SetEnabled(tab.comPercentIncrease, true);
    SetVisible(tab.comPercentIncrease, true);
    // Future lists run from the month after the present to 75 years on, and stop shows 10 years
    // on. Past lists run from 90 years back to the present, start shows 10 years back and stop
    // shows the present.
    if (future) {
        // The start list keeps its month when the new yearly list holds it.
        const QString first = MonthAfterPresentLabel();
        const QString last = AddYears(first, 75);
        FillDateCombo(true, tab.comStart, first, last, 12);
        FillDateCombo(true, tab.comStop, first, last, 12);
        tab.comStop->SetText(AddYears(first, 10));
    } else {
        const QString present = PresentMonthLabel();
        const QString first = AddYears(present, -90);
        FillDateCombo(true, tab.comStart, first, present, 12);
        tab.comStart->SetText(AddYears(present, -10));
        FillDateCombo(true, tab.comStop, first, present, 12);
        tab.comStop->SetText(present);
    }
    // Only period 1 stays usable, the report buttons stay off until a period is set, and Set is
    // available again.
    HideResultBoxes(tab);
    EnablePeriodOptions(tab, 1);
    SetReportButtonsEnabled(tab, false);
    SetEnabled(tab.cmdSetPeriodParams, true);
}

void InitializePeriodArrays(SinWindow *form, bool future, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int t = SinTab;
    // FUTURE periods start at the month after the present, PAST periods end
    // at the present month.
    const QString anchor = future ? MonthAfterPresentLabel() : PresentMonthLabel();
    const QString listFirst = future ? anchor : AddYears(anchor, -90);
    const QString listLast = future ? AddYears(anchor, 75) : anchor;
    // Each of the four periods of this tab becomes unset, with both dates at the anchor and both
    // list bounds at the full yearly range.
    for (int k = 1; k <= 4; ++k) {
        PeriodSet[k][t] = false;
        PeriodStartDate[k][t] = anchor;
        PeriodStopDate[k][t] = anchor;
        StartListFirst[k][t] = listFirst;
        StartListLast[k][t] = listLast;
        StopListFirst[k][t] = listFirst;
        StopListLast[k][t] = listLast;
        // The rate texts are copied from whatever the tab's boxes hold at the time of the call.
        PeriodPercentIncrease[k][t] = tab.comPercentIncrease->Text();
        PeriodInterestRate[k][t] = tab.comInterestRate1->Text();
        PeriodInflationRate[k][t] = tab.comInflationRate1->Text();
    }
    if (future) {
        // In the future tab, the start list holds only the anchor, and the stop list runs from 10
        // to 90 years on.
        FillDateCombo(true, tab.comStart, anchor, anchor, 12);
        tab.comStart->SetText(anchor);
        const QString stop = AddYears(anchor, 10);
        FillDateCombo(true, tab.comStop, stop, AddYears(anchor, 90), 12);
        tab.comStop->SetText(stop);
    } else {
        // In the past tab, the start list runs from 90 to 10 years back, and the stop list holds
        // only the present month.
        const QString start = AddYears(anchor, -10);
        FillDateCombo(true, tab.comStart, AddYears(anchor, -90), start, 12);
        tab.comStart->SetText(start);
        FillDateCombo(true, tab.comStop, anchor, anchor, 12);
        tab.comStop->SetText(anchor);
    }
}

} // namespace

void TakeRibbonFlags(PeriodTab &tab, qint16 SinTab)
{
    for (int k = 1; k <= 4; ++k) {
        // Only set periods take their ribbon's value; an unset period's PeriodIncluded is left as
        // it was.
        if (PeriodSet[k][SinTab])
            PeriodIncluded[k][SinTab] = tab.rbnEnabledPeriod[k]->Value();
    }
}

// The Future and Past wrappers below only choose the tab or the flag and pass on the same
// arguments.
void EnablePeriodOptionsPast(SinWindow *Form_ZoS, qint16 Count)
{
    EnablePeriodOptions(Form_ZoS->tabPast, Count);
}

void EnablePeriodFramesFuture(SinWindow *Form_ZoS, qint16 Count)
{
    EnablePeriodFrames(Form_ZoS->tabFut, Count);
}

void EnablePeriodFramesPast(SinWindow *Form_ZoS, qint16 Count)
{
    EnablePeriodFrames(Form_ZoS->tabPast, Count);
}

void UpdateAdvResultsButtonsFuture(SinWindow *Form_ZoS, qint16 SinTab)
{
    UpdateAdvResultsButtons(Form_ZoS->tabFut, SinTab);
}

void UpdateAdvResultsButtonsPast(SinWindow *Form_ZoS, qint16 SinTab)
{
    UpdateAdvResultsButtons(Form_ZoS->tabPast, SinTab);
}

void ResetPeriodControlsFuture(SinWindow *Form_ZoS)
{
    ResetPeriodControls(Form_ZoS, true);
}

void ResetPeriodControlsPast(SinWindow *Form_ZoS)
{
    ResetPeriodControls(Form_ZoS, false);
}

void HideFutureResults(SinWindow *Form_ZoS)
{
    HideResultBoxes(Form_ZoS->tabFut);
}

void InitializePeriodArraysFuture(SinWindow *Form_ZoS, qint16 SinTab)
{
    InitializePeriodArrays(Form_ZoS, true, SinTab);
}

void InitializePeriodArraysPast(SinWindow *Form_ZoS, qint16 SinTab)
{
    InitializePeriodArrays(Form_ZoS, false, SinTab);
}

} // namespace ZoS_CombFunctions

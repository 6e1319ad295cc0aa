// The start and stop month lists of a PAST or FUTURE tab: seeding a newly
// visited period, rebuilding both lists when one gets the focus (yearly
// "Course" lists or monthly "Fine" windows), and the reset after a failure.
#include "engine/ZoS_CombFunctions.h"

#include <exception>

#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "platform/Clock.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

namespace ZoS_CombFunctions {

using namespace ZoS_General;
using namespace EngineUtil;

namespace {

const QString RebuildFailedMessage = QStringLiteral(
    "A minor error occurred due to a bug\r\n"
    "The Date Listboxes will be reset to default values\r\n"
    "Manually reset dates and proceed or Exit and Restart Program1");

// A date lies near the present month: in the present year up to six months
// after the present month, or in the year before within the months that
// follow the same month number + 6.
bool NearThePresent(const QString &date)
{
    const QDate today = Platform::Today();
    const int presentMonth = today.month();
    const int presentYear = today.year();
    const int month = GetMonthNumber(date);
    const int year = GetYearNumber(date);
    return (year == presentYear && month <= presentMonth + 6)
           || (year == presentYear - 1 && month > presentMonth + 6);
}

// The previous period's stop raises the low end of a monthly window when it
// lies within six months of the date (never for period 1).
void ClampToMinDate(PeriodTab &tab, const QString &date, const QString &minDate, QString &low)
{
    if (*tab.CurrentPeriod == 1)
        return;
    const int gap = MonthsFromTo(date, minDate);
    if (gap >= -6 && gap <= 6)
        low = AddMonths(minDate, 1);
}

// A FUTURE window never reaches back to the present month, a PAST window
// never past it.
void KeepOnOwnSideOfPresent(bool future, QString &low, QString &high)
{
    if (future) {
        if (MonthIndex(low) <= PresentIndex())
            low = MonthAfterPresentLabel();
    } else {
        if (MonthIndex(high) > PresentIndex())
            high = PresentMonthLabel();
    }
}

void FillMonthly(ComboBox *combo, const QString &low, const QString &high)
{
    FillDateCombo(true, combo, low, high, 1);
}

void FillFineDateWindow(bool future, ComboBox *combo, const QString &date, const QString &otherDate,
                        SinWindow *form, const QString &minDate)
{
    PeriodTab &tab = form->TabOf(future);
    const int g = MonthsFromTo(date, otherDate);
    const bool otherShortlyAfter = g >= 1 && g <= 5;
    const bool otherShortlyBefore = g >= -5 && g <= -1;
    QString low = AddMonths(date, -6);
    QString high = AddMonths(date, 6);
    bool clampToPresent = true;
    if (future) {
        if (otherShortlyAfter)
            high = otherDate;
        if (otherShortlyBefore) {
            low = otherDate;
            clampToPresent = false;
        }
    } else if (otherShortlyAfter) {
        high = otherDate;
        clampToPresent = false;
    }
    if (clampToPresent && NearThePresent(date)) {
        if (future)
            low = MonthAfterPresentLabel();
        else
            high = PresentMonthLabel();
    }
    if (!future && otherShortlyBefore)
        low = otherDate;
    ClampToMinDate(tab, date, minDate, low);
    KeepOnOwnSideOfPresent(future, low, high);
    FillMonthly(combo, low, high);
}

void FillFineStartWindow(bool future, ComboBox *combo, const QString &date, SinWindow *form,
                         const QString &minDate)
{
    QString low = AddMonths(date, -6);
    QString high = date;
    if (future && NearThePresent(date))
        low = MonthAfterPresentLabel();
    ClampToMinDate(form->TabOf(future), date, minDate, low);
    KeepOnOwnSideOfPresent(future, low, high);
    FillMonthly(combo, low, high);
}

void FillFineStopWindow(bool future, ComboBox *combo, const QString &date)
{
    QString low = date;
    QString high = AddMonths(date, 6);
    if (!future && NearThePresent(date))
        high = PresentMonthLabel();
    KeepOnOwnSideOfPresent(future, low, high);
    FillMonthly(combo, low, high);
}

// Both date lists rebuilt around the dates they show, the focused one first.
void RebuildDateLists(SinWindow *form, bool future, bool startFocused)
{
    PeriodTab &tab = form->TabOf(future);
    // Lists not filled yet (a tab that is still being opened) have no dates
    // to rebuild around.
    if (tab.comStart->ListCount() == 0 || tab.comStop->ListCount() == 0)
        return;
    Platform::SetEnabled(tab.cmdSetPeriodParams, false);
    try {
        const qint16 k = qint16(qBound(1, int(*tab.CurrentPeriod), 4));
        const qint16 t = tab.SinTab;
        const QString S = tab.comStart->Text();
        const QString T = tab.comStop->Text();
        const QString oldLastStop = ListEntry(tab.comStop, tab.comStop->ListCount() - 1);
        const QString oldFirstStart = ListEntry(tab.comStart, 0);
        const QString minDate = k >= 2 ? PeriodStopDate[k - 1][t] : QStringLiteral("Jun - 1915");

        auto buildStart = [&] {
            if (tab.optCourseDateStart->Value()) {
                const QString first = startFocused ? StartListFirst[k][t] : oldFirstStart;
                FillDateCombo(true, tab.comStart, first, T, 12);
            } else if (S != T) {
                FillFineDateWindow(future, tab.comStart, S, T, form, minDate);
            } else {
                FillFineStartWindow(future, tab.comStart, S, form, minDate);
            }
        };
        auto buildStop = [&] {
            if (tab.optCourseDateStop->Value()) {
                const QString last = startFocused ? oldLastStop : StopListLast[k][t];
                FillDateCombo(true, tab.comStop, S, last, 12);
            } else if (S != T) {
                FillFineDateWindow(future, tab.comStop, T, S, form, minDate);
            } else {
                FillFineStopWindow(future, tab.comStop, T);
            }
        };

        tab.comStart->Clear();
        tab.comStop->Clear();
        if (startFocused) {
            buildStart();
            buildStop();
        } else {
            buildStop();
            buildStart();
        }

        // A month picked from a monthly list stays shown when a yearly list
        // around it lacks it: it is put in its place instead of being
        // replaced by another month the user never chose.
        const int startAt = HoldMonth(tab.comStart, S, false);
        ShowEntry(tab.comStart, startAt >= 0 ? startAt : 0);
        const int stopAt = HoldMonth(tab.comStop, T, false);
        ShowEntry(tab.comStop, stopAt >= 0 ? stopAt : tab.comStop->ListCount() - 1);
    } catch (const std::exception &) {
        Platform::MsgBox(RebuildFailedMessage);
        if (future)
            ResetDateListboxesFuture(form);
        else
            ResetDateListboxesPast(form);
        return;
    }
    Platform::SetEnabled(tab.cmdSetPeriodParams, true);
}

void SeedNewPeriodDates(SinWindow *form, bool future, qint16 period, qint16 sinTab)
{
    PeriodTab &tab = form->TabOf(future);
    QString seed;
    QString top;
    try {
        seed = AddMonths(PeriodStopDate[period - 1][sinTab], 1);
    } catch (const std::exception &) {
        // The previous stop is no month: seed from the start of the tab's range.
        seed = future ? MonthAfterPresentLabel() : AddYears(PresentMonthLabel(), -90);
    }
    top = future ? AddYears(MonthAfterPresentLabel(), 75) : PresentMonthLabel();
    // Fresh yearly lists: stored with the period as its yearly bounds, even
    // when a monthly list was chosen on the period shown before.
    tab.optCourseDateStart->SetValue(true);
    tab.optCourseDateStop->SetValue(true);
    tab.optFineDateStart->SetValue(false);
    tab.optFineDateStop->SetValue(false);
    FillDateCombo(true, tab.comStart, seed, top, 12);
    FillDateCombo(true, tab.comStop, seed, top, 12);
    tab.comStart->SetText(seed);
    tab.comStop->SetText(seed);
}

void ResetDateListboxes(SinWindow *form, bool future)
{
    PeriodTab &tab = form->TabOf(future);
    tab.optFineDateStart->SetValue(true);
    tab.optCourseDateStart->SetValue(false);
    tab.optFineDateStop->SetValue(true);
    tab.optCourseDateStop->SetValue(false);
    for (int k = 1; k <= 4; ++k) {
        tab.rbnDisabledPeriod[k]->SetValue(false);
        tab.rbnEnabledPeriod[k]->SetValue(true);
        tab.optTimePeriod[k]->SetValue(false);
        Platform::SetEnabled(tab.optTimePeriod[k], false);
    }
    Platform::SetEnabled(tab.optTimePeriod[1], true);
    tab.optTimePeriod[1]->SetValue(true); // runs the window's period-option handler
    *tab.CurrentPeriod = 1;

    tab.comStart->Clear();
    tab.comStop->Clear();
    QString first;
    QString last;
    if (future) {
        first = MonthAfterPresentLabel();
        last = AddYears(first, 85);
    } else {
        last = PresentMonthLabel();
        first = AddYears(last, -90);
    }
    FillDateCombo(true, tab.comStart, first, last, 12);
    FillDateCombo(true, tab.comStop, first, last, 12);
    ShowEntry(tab.comStart, 0);
    ShowEntry(tab.comStop, tab.comStop->ListCount() - 1);

    // Every period is switched on again: results, flags and report buttons
    // follow the ribbons.
    if (future) {
        ApplyPeriodEnabledStatesFuture(form, tab.SinTab);
        UpdateAdvResultsButtonsFuture(form, tab.SinTab);
    } else {
        ApplyPeriodEnabledStatesPast(form, tab.SinTab);
        UpdateAdvResultsButtonsPast(form, tab.SinTab);
    }
}

} // namespace

void SeedNewPeriodDatesFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SeedNewPeriodDates(Form_ZoS, true, Period, SinTab);
}

void SeedNewPeriodDatesPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SeedNewPeriodDates(Form_ZoS, false, Period, SinTab);
}

void StartDateFocusFuture(SinWindow *Form_ZoS)
{
    RebuildDateLists(Form_ZoS, true, true);
}

void StartDateFocusPast(SinWindow *Form_ZoS)
{
    RebuildDateLists(Form_ZoS, false, true);
}

void StopDateFocusFuture(SinWindow *Form_ZoS)
{
    RebuildDateLists(Form_ZoS, true, false);
}

void StopDateFocusPast(SinWindow *Form_ZoS)
{
    RebuildDateLists(Form_ZoS, false, false);
}

void ResetDateListboxesFuture(SinWindow *Form_ZoS)
{
    ResetDateListboxes(Form_ZoS, true);
}

void ResetDateListboxesPast(SinWindow *Form_ZoS)
{
    ResetDateListboxes(Form_ZoS, false);
}

} // namespace ZoS_CombFunctions

// A period's dates, yearly list bounds and rate texts moved between the
// tab's controls and the period arrays.
#include "engine/ZoS_CombFunctions.h"

#include <exception>

#include "engine/EngineUtil.h"
#include "engine/SinWindow.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

namespace ZoS_CombFunctions {

using namespace ZoS_General;
using namespace EngineUtil;

namespace {

void SelectCourseLists(PeriodTab &tab)
{
    tab.optCourseDateStart->SetValue(true);
    tab.optCourseDateStop->SetValue(true);
    tab.optFineDateStart->SetValue(false);
    tab.optFineDateStop->SetValue(false);
}

// A month picked in a monthly list may lie outside the yearly bounds stored
// before; the bounds are widened to hold it, so that the period restored
// later shows the month it was set with.
void CoverMonth(QString &first, QString &last, const QString &month)
{
    if (!IsMonthLabel(month) || !IsMonthLabel(first) || !IsMonthLabel(last))
        return;
    if (MonthIndex(month) < MonthIndex(first))
        first = month;
    if (MonthIndex(month) > MonthIndex(last))
        last = month;
}

void SavePeriodParameters(SinWindow *form, bool future, qint16 Period, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int k = Period;
    const int t = SinTab;
    // An empty list has nothing to store: the period keeps what it had.
    if (!tab.comStart->Text().isEmpty())
        PeriodStartDate[k][t] = tab.comStart->Text();
    if (!tab.comStop->Text().isEmpty())
        PeriodStopDate[k][t] = tab.comStop->Text();
    if (tab.optCourseDateStart->Value() && tab.comStart->ListCount() > 0) {
        StartListFirst[k][t] = tab.comStart->List(0);
        StartListLast[k][t] = tab.comStart->List(tab.comStart->ListCount() - 1);
    } else {
        CoverMonth(StartListFirst[k][t], StartListLast[k][t], PeriodStartDate[k][t]);
    }
    if (tab.optCourseDateStop->Value() && tab.comStop->ListCount() > 0) {
        StopListFirst[k][t] = tab.comStop->List(0);
        StopListLast[k][t] = tab.comStop->List(tab.comStop->ListCount() - 1);
    } else {
        CoverMonth(StopListFirst[k][t], StopListLast[k][t], PeriodStopDate[k][t]);
    }
    SelectCourseLists(tab);
    PeriodPercentIncrease[k][t] = tab.comPercentIncrease->Text();
    PeriodInterestRate[k][t] = tab.comInterestRate1->Text();
    PeriodInflationRate[k][t] = tab.comInflationRate1->Text();
}

// A yearly list between the stored bounds; bounds that are no months give
// the tab's full yearly range instead.
void FillYearly(bool future, ComboBox *combo, const QString &first, const QString &last)
{
    try {
        FillDateCombo(true, combo, first, last, 12);
    } catch (const std::exception &) {
        const QString low = future ? MonthAfterPresentLabel() : AddYears(PresentMonthLabel(), -90);
        const QString high = future ? AddYears(low, 75) : PresentMonthLabel();
        FillDateCombo(true, combo, low, high, 12);
    }
}

void RestorePeriodParameters(SinWindow *form, bool future, qint16 Period, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int k = Period;
    const int t = SinTab;
    SelectCourseLists(tab);
    FillYearly(future, tab.comStart, StartListFirst[k][t], StartListLast[k][t]);
    FillYearly(future, tab.comStop, StopListFirst[k][t], StopListLast[k][t]);

    // The stored months are always shown, held by their lists: a month picked
    // from a monthly list need not lie on the yearly grid or within the
    // bounds. Only a stored text that is no month falls back to an entry.
    int startAt = HoldMonth(tab.comStart, PeriodStartDate[k][t], true);
    if (startAt < 0)
        startAt = 0;
    ShowEntry(tab.comStart, qMin(startAt, tab.comStart->ListCount() - 1));
    const int stopAt = HoldMonth(tab.comStop, PeriodStopDate[k][t], true);
    ShowEntry(tab.comStop, stopAt >= 0 ? stopAt : qMin(startAt, tab.comStop->ListCount() - 1));

    tab.comPercentIncrease->SetText(PeriodPercentIncrease[k][t]);
    tab.comInterestRate1->SetText(PeriodInterestRate[k][t]);
    tab.comInflationRate1->SetText(PeriodInflationRate[k][t]);
}

} // namespace

void SavePeriodParametersFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SavePeriodParameters(Form_ZoS, true, Period, SinTab);
}

void SavePeriodParametersPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    SavePeriodParameters(Form_ZoS, false, Period, SinTab);
}

void RestorePeriodParametersFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    RestorePeriodParameters(Form_ZoS, true, Period, SinTab);
}

void RestorePeriodParametersPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab)
{
    RestorePeriodParameters(Form_ZoS, false, Period, SinTab);
}

} // namespace ZoS_CombFunctions

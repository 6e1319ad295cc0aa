// A period's dates, yearly list bounds and rate texts moved between the
// tab's controls and the period arrays.
#include "engine/ZoS_CombFunctions.h"

#include <exception>

#include "engine/EngineUtil.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"
#include "engine/SinWindow.h"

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
    }
    if (tab.optCourseDateStop->Value() && tab.comStop->ListCount() > 0) {
        StopListFirst[k][t] = tab.comStop->List(0);
        StopListLast[k][t] = tab.comStop->List(tab.comStop->ListCount() - 1);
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

// Shows the stored month in a list that does not hold it: inserted in order
// when it lies within the list's range, else the nearest end of the list.
// A stored text that is no month shows the entry at `fallback`.
void ShowStoredMonth(ComboBox *combo, const QString &stored, int fallback)
{
    const int count = combo->ListCount();
    if (!IsMonthLabel(stored) || count == 0) {
        if (count == 0)
            combo->AddItem(stored);
        ShowEntry(combo, qBound(0, fallback, combo->ListCount() - 1));
        return;
    }
    const int month = MonthIndex(stored);
    const bool ascending = MonthIndex(combo->List(0)) <= MonthIndex(combo->List(count - 1));
    const int lowEnd = ascending ? 0 : count - 1;
    const int highEnd = ascending ? count - 1 : 0;
    if (month < MonthIndex(combo->List(lowEnd))) {
        ShowEntry(combo, lowEnd);
        return;
    }
    if (month > MonthIndex(combo->List(highEnd))) {
        ShowEntry(combo, highEnd);
        return;
    }
    int position = 0;
    while (position < count && MonthIndex(combo->List(position)) < month)
        ++position;
    combo->AddItem(stored, position);
    ShowEntry(combo, position);
}

void RestorePeriodParameters(SinWindow *form, bool future, qint16 Period, qint16 SinTab)
{
    PeriodTab &tab = form->TabOf(future);
    const int k = Period;
    const int t = SinTab;
    SelectCourseLists(tab);
    FillYearly(future, tab.comStart, StartListFirst[k][t], StartListLast[k][t]);
    FillYearly(future, tab.comStop, StopListFirst[k][t], StopListLast[k][t]);

    int startAt = FindEntry(tab.comStart, PeriodStartDate[k][t]);
    if (startAt >= 0)
        ShowEntry(tab.comStart, startAt);
    else
        ShowStoredMonth(tab.comStart, PeriodStartDate[k][t], 0);
    if (startAt < 0)
        startAt = 0;
    const int stopAt = FindEntry(tab.comStop, PeriodStopDate[k][t]);
    if (stopAt >= 0)
        ShowEntry(tab.comStop, stopAt);
    else
        ShowStoredMonth(tab.comStop, PeriodStopDate[k][t], startAt);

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

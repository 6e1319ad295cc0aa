#pragma once
// The period engine: everything about periods that does not depend on the
// sin. Every routine takes the sin window as Form_ZoS and reaches it only
// through the members every sin window has (SinWindow).
#include <QString>

class SinWindow;
struct PeriodTab;
namespace Platform { class ComboBox; }

namespace ZoS_CombFunctions {

// ---- date lists of a period
void SeedNewPeriodDatesFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);
void SeedNewPeriodDatesPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);
void StartDateFocusFuture(SinWindow *Form_ZoS);
void StartDateFocusPast(SinWindow *Form_ZoS);
void StopDateFocusFuture(SinWindow *Form_ZoS);
void StopDateFocusPast(SinWindow *Form_ZoS);
void ResetDateListboxesFuture(SinWindow *Form_ZoS);
void ResetDateListboxesPast(SinWindow *Form_ZoS);

// ---- period controls and their initial state
void EnablePeriodOptionsPast(SinWindow *Form_ZoS, qint16 Count);
void EnablePeriodFramesFuture(SinWindow *Form_ZoS, qint16 Count);
void EnablePeriodFramesPast(SinWindow *Form_ZoS, qint16 Count);
// A set period is switched on when its on-ribbon is: its flag follows it.
void TakeRibbonFlags(PeriodTab &tab, qint16 SinTab);
// The report buttons of a tab are usable while a period is set and switched on.
void UpdateAdvResultsButtonsFuture(SinWindow *Form_ZoS, qint16 SinTab);
void UpdateAdvResultsButtonsPast(SinWindow *Form_ZoS, qint16 SinTab);
void ResetPeriodControlsFuture(SinWindow *Form_ZoS);
void ResetPeriodControlsPast(SinWindow *Form_ZoS);
void HideFutureResults(SinWindow *Form_ZoS);
void InitializePeriodArraysFuture(SinWindow *Form_ZoS, qint16 SinTab);
void InitializePeriodArraysPast(SinWindow *Form_ZoS, qint16 SinTab);

// ---- saving and restoring a period's dates and rates
void SavePeriodParametersFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);
void SavePeriodParametersPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);
void RestorePeriodParametersFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);
void RestorePeriodParametersPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);

// ---- setting a period, switching periods on and off
// True when the start and stop months the tab shows can be set (both months,
// the stop not before the start); otherwise tells the user why and returns
// False. The Set handler asks this before it stores anything.
bool PeriodDatesInOrder(SinWindow *Form_ZoS, bool future);
// Setting period Period of a tab again clears the set periods after it. The
// question the user is asked first, naming those periods as their captions do
// ("Past Period 2"); empty when no later period is set.
QString ClearLaterPeriodsPrompt(SinWindow *Form_ZoS, bool future, qint16 Period, qint16 SinTab);
void SetPeriodFuture(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);
void SetPeriodPast(SinWindow *Form_ZoS, qint16 Period, qint16 SinTab);
void ApplyPeriodEnabledStatesFuture(SinWindow *Form_ZoS, qint16 SinTab);
void ApplyPeriodEnabledStatesPast(SinWindow *Form_ZoS, qint16 SinTab);

// ---- TOTAL tab and the future-date total
void RefreshSummaryTab(SinWindow *Form_ZoS, qint16 SinTabFut, qint16 SinTabPast);
void ComputeFutureDateTotal(SinWindow *Form_ZoS, qint16 SinTabFut, qint16 SinTabPast);
void RefreshCombinedSinTotals(SinWindow *Form_ZoS, qint16 SinTabFut, qint16 SinTabPast);
QString FutureCumulativeChain(SinWindow *Form_ZoS, qint16 SinTab, const QString &StartingCost);

// ---- month-by-month reports
QString BuildAdvResultsDocFuture(SinWindow *Form_ZoS, bool TextType, bool ResetCum, qint16 &CurIndex, qint16 SinTab);
QString BuildAdvResultsDocPast(SinWindow *Form_ZoS, bool TextType, bool ResetCum, qint16 &CurIndex, qint16 SinTab);
void BuildAdvResultsSpdFuture(SinWindow *Form_ZoS, bool ResetRows, bool NewGrid, qint16 &CurIndex, qint16 SinTab);
void BuildAdvResultsSpdPast(SinWindow *Form_ZoS, bool ResetRows, bool NewGrid, qint16 &CurIndex, qint16 SinTab);

} // namespace ZoS_CombFunctions

#pragma once
// What the results windows do for the sin windows: the grid's header and
// set-up for the shown sin, and the suspension of a sin window's report
// buttons while their results window is open.
#include <QString>

class SinWindow;

namespace ZoS_General {

// Prepares the results grid for the sin named by CurrentSinName: a seed row
// of zeros as row 1 (the report builder removes it), row 0 fixed with the
// sin's column header (left as it is for an unknown name), row 1 current and
// selected, header 900 twips high, columns 2 onwards 1000 twips wide.
void SetupAdvResultsGrid();

// The grid header of each sin: "|"-separated column titles, each after its
// alignment mark ("<" left, "^" centred).
QString GridHeaderSmoking();
QString GridHeaderDrinking();
QString GridHeaderGambling();
QString GridHeaderCoffeeing();
QString GridHeaderWatering();
QString GridHeaderJailing();
QString GridHeaderDrugging();
QString GridHeaderSlothing();
QString GridHeaderSoliciting();
QString GridHeaderTobaccoing();
QString GridHeaderInterring();
QString GridHeaderShopping();
// The header of a sin name, or the empty text for an unknown name.
QString GridHeaderFor(const QString &sinName);

// On the window of the current sin (CurrentSinName); nothing for an unknown name.
void SuspendAdvResultsSpdButtons();
void RestoreAdvResultsSpdButtons();
void SuspendAdvResultsDocButtons();
void RestoreAdvResultsDocButtons();
// A sin window shown again gets back the report buttons its results window
// still held when that window was closed with another sin shown.
void GiveBackHeldReportButtons(SinWindow *Form_ZoS);
// The sin window whose report the shown document window holds, or null.
SinWindow *SinOfShownDocReport();

// Suspend: each of the family's five buttons (Past, Fut, SummaryPast,
// SummaryFut, SummaryTot) that is enabled is disabled and marked in its flag.
// Restore: the marked buttons are enabled again; the marks stay.
void SuspendSpdButtonsOnForm(SinWindow *Form_ZoS);
void RestoreSpdButtonsOnForm(SinWindow *Form_ZoS);
void SuspendDocButtonsOnForm(SinWindow *Form_ZoS);
void RestoreDocButtonsOnForm(SinWindow *Form_ZoS);

} // namespace ZoS_General

#pragma once
// Small pieces the laziness, tobacco-use, internet-subscription and shopping
// windows share on top of the daily-cost sin window: their shorter money
// list, the column header whose last two lines leave an empty fifth cell,
// the total of a period's first months with interest, and the touches that
// give a window its own control names and the tab it was designed on.
#include <vector>

#include "sins/daily_cost/DailyCostSinWindow.h"

// The money amounts from $0 to $500 a day: $1 steps to $50, then $5 steps
// (141 positions; a month is 30 times the day).
const std::vector<DailyAmountRun> &DailyAmountsTo500();

// The daily-cost column header in which lines 4 and 5 carry an empty cell
// after their fourth, so their last four cells stand one TAB further on.
std::array<DailyHeaderLine, 5> DailyCostHeaderShifted(const DailyHeaderCell &line1Cell4,
                                                      const DailyHeaderCell &line1Cell5,
                                                      const DailyHeaderCell &line1Cell6,
                                                      const DailyHeaderCell &line2Cell7,
                                                      const DailyHeaderCell &line2Cell8);

// The cost of the first MIP months of a period (MIP rounded to whole months,
// a half to the even neighbour), each month's cost added before the month's
// net interest, the month row told the period has NMP months. 0 when no
// month is counted.
double TotalCostInPeriod(DailyCostSinWindow &w, bool future, double MIP, double NMP, qint16 period);

// The tab a window shows as designed, chosen before it is first set up: the
// tab handler does not run for it (it runs when the window is first shown on
// its PAST tab).
void ShowDesignTab(SinWindow &w, int tab);

// The on/off frames of both tabs under the names <Prefix>Past and <Prefix>Fut.
void NameEnableDisableFrames(SinWindow &w, const QString &prefix);

/*
 * Builds the coffee sin's design (names, unit, default count, month row and grid padding) and
 * passes it to the net-cost window, which makes every list, caption and report word from it.
 */
#include "sins/net_cost/CoffeeingWindow.h"

namespace {

NetCostSinDesign CoffeeingDesign()
{
    NetCostSinDesign s;
    s.Info = SinInfo{3, QStringLiteral("Coffeeing"), QStringLiteral("Coffee"), QStringLiteral("frmZoC1"),
                     QStringLiteral("Ommelind"), QStringLiteral("Coffee Drinking"), QStringLiteral("Coffee Drinking")};
    s.Info.TotalCombosEnableFutureSet = true;
    s.Unit = QStringLiteral("Coffee");
    s.DefaultCount = 2;   // 3 a day
    s.MonthRow = ZoS_General::ParametersForMonthCoffeeing;
    s.DateListTips = false;
    s.OutsideGridCostWidth = 12;
    // Pads the "N/A" prices outside the periods to 16 on both the PAST and FUTURE tabs.
    s.OutsideGridMorePriceWidth = {16, 16};
    return s;
}

} // namespace

CoffeeingWindow::CoffeeingWindow() : NetCostSinWindow(CoffeeingDesign()) {}

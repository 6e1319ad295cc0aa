#include "sins/net_cost/WateringWindow.h"

namespace {

NetCostSinDesign WateringDesign()
{
    NetCostSinDesign s;
    s.Info = SinInfo{4, QStringLiteral("Watering"), QStringLiteral("Water"), QStringLiteral("frmZoW1"),
                     QStringLiteral("Pellivar"), QStringLiteral("Water Drinking"), QStringLiteral("Water Drinking")};
    s.Info.TotalCombosEnableFutureSet = true;
    s.Unit = QStringLiteral("Water");
    s.DefaultCount = 3;   // 4 a day
    s.MonthRow = ZoS_General::ParametersForMonthWatering;
    // "Start Water Drinking Date for Period" over the date lists.
    s.DateListTips = true;
    // Outside the periods the grid leaves the zero cost unpadded, and the
    // reasonable and adjusted "N/A" on the FUTURE tab.
    s.OutsideGridCostWidth = 0;
    s.OutsideGridMorePriceWidth = {16, 0};
    return s;
}

} // namespace

WateringWindow::WateringWindow() : NetCostSinWindow(WateringDesign()) {}

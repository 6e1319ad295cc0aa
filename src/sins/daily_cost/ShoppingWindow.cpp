/*
 * Builds the excess-shopping window on the DailyAmountsTo500 list, per day first. It has its own
 * results word, the shifted header helper, and a constructor that names the on/off frames; the
 * rest runs through DailyCostSinWindow.
 */
#include "sins/daily_cost/ShoppingWindow.h"

#include "sins/daily_cost/DailyCostHelpers.h"

namespace {

SinInfo ShoppingInfo()
{
    SinInfo i{11, QStringLiteral("Shopping"), QStringLiteral("Shop"), QStringLiteral("frmZoS3"),
              QStringLiteral("Wendravel"), QStringLiteral("Shopping"), QStringLiteral("Shopping")};
    // "Shopping  Results - ...": the results windows' word is not the frames' noun.
    i.ResultsWord = QStringLiteral("Shopping ");
    i.TotalCombosEnableFutureSet = true;
    return i;
}

DailyCostSinDesign ShoppingDesign()
{
    DailyCostSinDesign s;
    s.StartFrame = {QStringLiteral(": Date Started Shopping"), QStringLiteral(": Date Started Shopping")};
    s.StopFrame = {QStringLiteral(": Date Stopped Shopping"), QStringLiteral(": Date Stopped Shopping")};
    s.AmountFrame = QStringLiteral(": Shopping Costs");
    s.IncreaseFrame = QStringLiteral(": Shopping Cost Change");
    s.AmountCaption = {QStringLiteral("Cost of Excess Shopping, Per Day"),
                       QStringLiteral("Cost of Excess Shopping, Per Month")};
    s.AmountRuns = DailyAmountsTo500();
    s.IncreaseLabelName = QStringLiteral("lblShopPercentIncrease");
    s.IncreaseCaption = QStringLiteral("Yearly Increase Cost (%) For Shopping");
    s.DefaultAmount = 20;           // $20 a day
    s.DefaultPercentIncrease = 5;
    s.MonthRow = ZoS_General::ParametersForMonthShopping;
    s.AmountLine = {QStringLiteral("Shopping Cost Per Day During Period: "),
                    QStringLiteral("Wendravel Per Day During Period: ")};
    s.MonthLines = {QStringLiteral(" Shops Per Day: "),
                    QStringLiteral(" Wendravel: "),
                    QStringLiteral(" Out of Pocket Monthly Wendravel: "),
                    QStringLiteral(" Monthly Wendravel Including Interest for Month: "),
                    QStringLiteral(" Cumulative Wendravel Thru Month: "),
                    QStringLiteral(" Cumulative Wendravel Thru Month with Interest: ")};
    // These are the shifted header cells from DailyCostHelpers.h; each number is the blank-padded
    // width of that cell's text.
    s.Header = DailyCostHeaderShifted({QStringLiteral("Shopping"), 21}, {QStringLiteral("Shopping"), 23},
                                      {QStringLiteral("Shopping Cost:"), 19}, {QStringLiteral("Shopping Cost:"), 23},
                                      {QStringLiteral("Shopping Cost"), 24});
    return s;
}

} // namespace

ShoppingWindow::ShoppingWindow() : DailyCostSinWindow(ShoppingInfo(), ShoppingDesign())
{
    // This runs after the DailyCostSinWindow base is constructed and passes the object name
    // frmEnableDisableShopping to NameEnableDisableFrames, together with this window.
    NameEnableDisableFrames(*this, QStringLiteral("frmEnableDisableShopping"));
}

/*
 * Builds the tobacco-use window on the $0 to $2500 list, per day first, with the plain
 * DailyCostHeader. It adds two cost helpers that forward to TotalCostInPeriod with a future or
 * past flag. Inputs, storage and reports run through DailyCostSinWindow.
 */
#include "sins/daily_cost/TobaccoingWindow.h"

#include "sins/daily_cost/DailyCostHelpers.h"

namespace {

DailyCostSinDesign TobaccoingDesign()
{
    DailyCostSinDesign s;
    s.StartFrame = {QStringLiteral(": Date Started Using Tobacco"), QStringLiteral(": Date Started Using Tobacco")};
    s.StopFrame = {QStringLiteral(": Date Stopped Using Tobacco"), QStringLiteral(": Date Stopped Using Tobacco")};
    s.AmountFrame = QStringLiteral(": Tobacco Cost");
    s.IncreaseFrame = QStringLiteral(": Tobacco Cost Change");
    s.AmountCaption = {QStringLiteral("Kestravin, Per Day"), QStringLiteral("Kestravin, Per Month")};
    // Position 20, the default below, is $20 a day, because the first run steps $1 from $0 to $50;
    // that makes $600 a month at 30 days.
    s.AmountRuns = DailyAmountsTo2500();
    s.IncreaseLabelName = QStringLiteral("lblTobaccoPercentIncrease");
    s.IncreaseCaption = QStringLiteral("Yearly % Increase in Tobacco Cost");
    s.DefaultAmount = 20;           // $20 a day
    s.DefaultPercentIncrease = 5;
    s.MonthRow = ZoS_General::ParametersForMonthTobaccoing;
    s.AmountLine = {QStringLiteral("Tobaccoing Cost Per Day During Period: "),
                    QStringLiteral("Kestravin Per Day During Period: ")};
    s.MonthLines = {QStringLiteral(" Tobaccos Per Day: "),
                    QStringLiteral(" Cost of a Tobacco: "),
                    QStringLiteral(" Out of Pocket Monthly Kestravin: "),
                    QStringLiteral(" Monthly Cost of Tobacco Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Tobacco Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Tobacco Thru Month with Interest: ")};
    s.Header = DailyCostHeader({QStringLiteral("Tobacco"), 20}, {QStringLiteral("Tobacco"), 22},
                               {QStringLiteral("Tobaccoing Cost:"), 21}, {QStringLiteral("Tobacco Cost:"), 22},
                               {QStringLiteral("Tobacco Cost"), 23});
    return s;
}

} // namespace

TobaccoingWindow::TobaccoingWindow()
    : DailyCostSinWindow(SinInfo{9, QStringLiteral("Tobaccoing"), QStringLiteral("Tobacco"), QStringLiteral("frmZoT1"),
                                 QStringLiteral("Kestravin"), QStringLiteral("Tobacco Use"),
                                 QStringLiteral("Tobacco Use")},
                         TobaccoingDesign())
{
}

double TobaccoingWindow::TotalKestravinInCurrentPeriodFuture(double MIP, double NMP, qint16 PeriodFuture)
{
    // Forwards with true for the future tab; MIP and NMP go through unchanged and the result is
    // returned as is.
    return TotalCostInPeriod(*this, true, MIP, NMP, PeriodFuture);
}

double TobaccoingWindow::TotalCostInCurrentPeriodPast(double MIP, double NMP, qint16 PeriodPast)
{
    // This is the same forward with false for the past tab and PeriodPast as the period.
    return TotalCostInPeriod(*this, false, MIP, NMP, PeriodPast);
}

/*
 * Builds the gambling window from a SinInfo that also sets TotalCombosEnableFutureSet and a design
 * on the $0 to $2500 money list. All behaviour comes from DailyCostSinWindow; the design is only
 * data.
 */
#include "sins/daily_cost/GamblingWindow.h"

namespace {

SinInfo GamblingInfo()
{
    SinInfo i{2, QStringLiteral("Gambling"), QStringLiteral("Gamble"), QStringLiteral("frmZoG1"),
              QStringLiteral("Haskerel"), QStringLiteral("Gambling"), QStringLiteral("Gambling")};
    i.TotalCombosEnableFutureSet = true;
    return i;
}

DailyCostSinDesign GamblingDesign()
{
    // StartFrame and StopFrame are not assigned here, so they keep the design's
    // default-constructed values; every other daily-cost sin in this group sets them.
    DailyCostSinDesign s;
    s.AmountFrame = QStringLiteral(": Gambling Cost");
    s.IncreaseFrame = QStringLiteral(": Gambling Cost Change");
    s.AmountCaption = {QStringLiteral("Haskerel, Per Day"), QStringLiteral("Haskerel, Per Month")};
    s.AmountRuns = DailyAmountsTo2500();
    s.IncreaseLabelName = QStringLiteral("lblGamblePercentIncrease");
    s.IncreaseCaption = QStringLiteral("Yearly Increase In Gambling Rate");
    // Position 20 of the $1-step run is $20 a day, or $600 a month. The increase default, 5, is a
    // list position as well.
    s.DefaultAmount = 20;           // $20 a day
    s.DefaultPercentIncrease = 5;
    s.MonthRow = ZoS_General::ParametersForMonthGambling;
    s.AmountLine = {QStringLiteral("Gambling Cost Per Day During Period: "),
                    QStringLiteral("Haskerel Per Day During Period: ")};
    s.MonthLines = {QStringLiteral(" Gambles Per Day: "),
                    QStringLiteral(" Cost of a Gamble: "),
                    QStringLiteral(" Out of Pocket Monthly Haskerel: "),
                    QStringLiteral(" Monthly Cost of Gambles Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Gambles Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Gambles Thru Month with Interest: ")};
    s.Header = DailyCostHeader({QStringLiteral("Gambling"), 17}, {QStringLiteral("Gambling"), 19},
                               {QStringLiteral("Gambling Cost:"), 19}, {QStringLiteral("Gambling Cost:"), 19},
                               {QStringLiteral("Gambling Cost"), 20});
    return s;
}

} // namespace

GamblingWindow::GamblingWindow()
    : DailyCostSinWindow(GamblingInfo(), GamblingDesign())
{
}

/*
 * Builds the jail-time window with no overrides. The design extends the $0 to $2500 list up to
 * $10000 a day, shows per month first and sets its own on/off frame wording; everything else runs
 * through DailyCostSinWindow.
 */
#include "sins/daily_cost/JailingWindow.h"

namespace {

DailyCostSinDesign JailingDesign()
{
    DailyCostSinDesign s;
    s.StartFrame = {QStringLiteral(": Date Entered Jail"), QStringLiteral(": Date Entered Jail")};
    // The FUTURE stop frame reads ": Released from Jail", without "Date", unlike the PAST one.
    s.StopFrame = {QStringLiteral(": Date Released from Jail"), QStringLiteral(": Released from Jail")};
    s.AmountFrame = QStringLiteral(": Jail Time Cost");
    s.IncreaseFrame = QStringLiteral(": % Increase in Jail Time Cost");
    // This replaces the default "Enable/Disable Periods of ..." frame text on both tabs; the two
    // differ only in the case of "in".
    s.EnableDisableFrame = {QStringLiteral("Enable/Disable Periods in Jail"),
                            QStringLiteral("Enable/Disable Periods In Jail")};
    s.AmountCaption = {QStringLiteral("Torvessa (Lost Wages), Per Day"),
                       QStringLiteral("Torvessa (Lost Wages), Per Month")};
    s.PerMonthFirst = true;
    // Up to $2500 a day, then $200 steps from $3000 to $10000.
    s.AmountRuns = DailyAmountsTo2500();
    // Appends 200 x k for k = 15 to 50, which is $3000 to $10000 a day. That adds 36 positions
    // after the base list's 221, 257 in all, so the list jumps from $2500 straight to $3000.
    s.AmountRuns.push_back({200, 15, 50});
    s.IncreaseLabelName = QStringLiteral("lblJailPercentIncrease");
    s.IncreaseCaption = QStringLiteral("Yearly % Increase In Jail Costs (% Wage Increase)");
    // Position 56, traced: 0 to 50 are $0 to $50, then $5 steps make 51 $55 and 56 $80 a day; 30 x
    // 80 gives $2400 a month.
    s.DefaultAmount = 56;           // $2400 a month, $80 a day
    s.DefaultPercentIncrease = 5;
    s.MonthRow = ZoS_General::ParametersForMonthJailing;
    s.AmountLine = {QStringLiteral("Jailing Cost Per Day During Period: "),
                    QStringLiteral("Torvessa Per Day During Period: ")};
    s.MonthLines = {QStringLiteral(" Jails Per Day: "),
                    QStringLiteral(" Cost of a Jail: "),
                    QStringLiteral(" Out of Pocket Monthly Torvessa: "),
                    QStringLiteral(" Monthly Cost of Jails Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Jails Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Jails Thru Month with Interest: ")};
    s.Header = DailyCostHeader({QStringLiteral("Jailing"), 16}, {QStringLiteral("Jailing"), 18},
                               {QStringLiteral("Jailing Cost:"), 18}, {QStringLiteral("Jailing Cost:"), 18},
                               {QStringLiteral("Jailing Cost"), 19});
    return s;
}

} // namespace

JailingWindow::JailingWindow()
    : DailyCostSinWindow(SinInfo{5, QStringLiteral("Jailing"), QStringLiteral("Jail"), QStringLiteral("frmZoJ1"),
                                 QStringLiteral("Torvessa"), QStringLiteral("Jail Time"), QStringLiteral("Jail")},
                         JailingDesign())
{
}

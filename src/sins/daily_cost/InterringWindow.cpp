/*
 * Builds the internet-subscription window. Its SinInfo turns on credit buttons and
 * TotalCombosEnableFutureSet. Its design uses the DailyAmountsTo500 list, opens per month and
 * takes the shifted header helper. The constructor retitles the three tabs, calls ShowDesignTab
 * with 2, and then places and wires the credit buttons through the shell.
 */
#include "sins/daily_cost/InterringWindow.h"

#include "sins/daily_cost/DailyCostHelpers.h"
#include "sins/pattern/ShellServices.h"

namespace {

SinInfo InterringInfo()
{
    SinInfo i{10, QStringLiteral("Interring"), QStringLiteral("Internet"), QStringLiteral("frmZoI1"),
              QStringLiteral("Jorvallis"), QStringLiteral("Internet Subs"), QStringLiteral("Internet Sub")};
    // HasCreditButtons goes with the PlaceCreditButtons and WireCreditButtons calls in the
    // constructor below.
    i.HasCreditButtons = true;
    i.TotalCombosEnableFutureSet = true;
    return i;
}

DailyCostSinDesign InterringDesign()
{
    DailyCostSinDesign s;
    s.StartFrame = {QStringLiteral(": Date Bought Internet Subs"), QStringLiteral(": Date Bought Internet Subs")};
    s.StopFrame = {QStringLiteral(": Date Cancelled Internet Subs"), QStringLiteral(": Date Cancelled Internet Subs")};
    s.AmountFrame = QStringLiteral(": Internet Subscription Costs");
    s.IncreaseFrame = QStringLiteral(": Internet Sub Cost Change");
    s.AmountCaption = {QStringLiteral("Jorvallis, Per Day"), QStringLiteral("Jorvallis, Per Month")};
    // Both tabs start on the per-month option, so the list first shows 30 times each daily amount.
    s.PerMonthFirst = true;
    s.AmountRuns = DailyAmountsTo500();
    s.IncreaseLabelName = QStringLiteral("lblInternetPercentIncrease");
    s.IncreaseCaption = QStringLiteral("Yearly Increase In Internet Sub Rate");
    s.DefaultAmount = 20;           // $600 a month, $20 a day
    s.DefaultPercentIncrease = 5;
    s.MonthRow = ZoS_General::ParametersForMonthInterring;
    s.AmountLine = {QStringLiteral("Interring Cost Per Day During Period: "),
                    QStringLiteral("Jorvallis Per Day During Period: ")};
    s.MonthLines = {QStringLiteral(" Internets Per Day: "),
                    QStringLiteral(" Cost of a Internet: "),
                    QStringLiteral(" Out of Pocket Monthly Jorvallis: "),
                    QStringLiteral(" Monthly Cost of Internets Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Internets Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Internets Thru Month with Interest: ")};
    // DailyCostHeaderShifted from DailyCostHelpers.h is used in place of DailyCostHeader and takes
    // the same five cells: text and padded width.
    s.Header = DailyCostHeaderShifted({QStringLiteral("Interring"), 18}, {QStringLiteral("Interring"), 20},
                                      {QStringLiteral("Interring Cost:"), 20}, {QStringLiteral("Interring Cost:"), 20},
                                      {QStringLiteral("Interring Cost"), 21});
    return s;
}

} // namespace

InterringWindow::InterringWindow() : DailyCostSinWindow(InterringInfo(), InterringDesign())
{
    // Each caption is a fixed prefix plus the sin's TitleWord and " (Subs)". Tabs 0, 1 and 2
    // therefore read PAST, FUTURE and TOTAL (PAST AND FUTURE), each followed by that word.
    const QString word = Info().TitleWord + QStringLiteral(" (Subs)");
    SSTab_PastFutureSwitch->setTabText(0, QStringLiteral("PAST ") + word);
    SSTab_PastFutureSwitch->setTabText(1, QStringLiteral("FUTURE ") + word);
    SSTab_PastFutureSwitch->setTabText(2, QStringLiteral("TOTAL (PAST AND FUTURE) ") + word);
    ShowDesignTab(*this, 2);
    // The window's load: the two credit buttons are placed and wired, both hidden.
    if (ShellServices *shell = Shell()) {
        // This runs only when Shell() returns a shell. If it returns null, the buttons are neither
        // placed nor wired. Placing comes before wiring.
        shell->PlaceCreditButtons(this);
        shell->WireCreditButtons(this);
    }
}

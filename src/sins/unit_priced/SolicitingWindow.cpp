/*
 * Describes the soliciting sin for the shared unit-priced window. SolicitingDesign starts from
 * UnitPricedDesign and sets uneven per-day and per-month count lists, a start on the per-month
 * unit, a two-step price ladder, defaults and report words. SolicitingInfo sets index 8 and lets
 * the TOTAL tab's combos make the FUTURE period settable again. The constructor passes both, along
 * with ParametersForMonthSoliciting, the routine that MonthRowFor forwards each month row to.
 */
#include "sins/unit_priced/SolicitingWindow.h"

using namespace ZoS_General;

namespace {

PricedSinDesign SolicitingDesign()
{
    PricedSinDesign s = UnitPricedDesign();
    s.DailyFrame = QStringLiteral(": Number of Solicitations");
    s.CostChangeFrame = QStringLiteral(": Solicitation Costs");

    // 1 to 10 a day, or 1 to 30 and then 30 to 300 by 30 a month (30 stands
    // twice): one list refilled for the unit chosen. The two lists agree on
    // positions 0 to 9 only.
    for (int k = 0; k <= 9; ++k)
        s.CountEntries[0] << QString::number(k + 1);
    // Positions 0 to 29 of the per-month list hold 1 to 30.
    for (int k = 0; k <= 29; ++k)
        s.CountEntries[1] << QString::number(k + 1);
    // For k from 30 to 39, 30*(k-29) gives 30, 60 and so on up to 300 at positions 30 to 39, so
    // the list has 40 entries in all.
    for (int k = 30; k <= 39; ++k)
        s.CountEntries[1] << QString::number(30 * (k - 29));
    s.CountLabelName = QStringLiteral("lblSolicitesPerDay");
    s.CountCaption = {QStringLiteral("Solicitations Per Day"), QStringLiteral("Solicitations Per Month")};
    // Because per month is the start unit, the default index is first read against the 40-entry
    // list.
    s.StartUnit = 1;   // per month

    s.PercentOptionCaption = QStringLiteral("Percent Yearly Increase In Solicitation Cost During Period");
    s.InitialFinalOptionCaption = {QStringLiteral("Initial and Final Solicitaiton Cost In Period"),
                                   QStringLiteral("Initial and Final Solicitation Cost In Period")};
    s.CostLabelName = QStringLiteral("lblSoliciteCost");
    s.PercentLabelName = QStringLiteral("lblSolicitePercentIncrease");
    s.CostCaptionDesign = QStringLiteral("Cost Per Solicitation");
    s.PercentCaptionDesign = QStringLiteral("Yearly Increase Cost (%) of Solicitation");
    s.CostCaption = {QStringLiteral("Cost Per Solicitation"), QStringLiteral("Cost Per Solicitation: Initial")};
    s.PercentCaption = {QStringLiteral("Yearly Increase Cost (%) of Solicitation"),
                        QStringLiteral("Cost Per Solicitation: Final")};
    // $10.00 to $100.00 by 5, then $110.00 to $300.00 by 10.
    s.PriceLadder = {{2, 20, 500}, {11, 30, 1000}};

    // Index 9 holds 10 in both lists, and it is the last position the two lists share.
    s.DefaultCount = 9;           // 10 a month
    s.DefaultInitialCost = 6;     // $40.00
    s.DefaultFinalCost = 8;       // $50.00

    PricedReportWords &r = s.Report;
    r.InitialCost = QStringLiteral("Initial Marrowen at Start Soliciting Date: ");
    r.PercentIncrease = QStringLiteral("Yearly Percent Increase in Soliciting Cost in Soliciting Period: ");
    r.FinalCost = QStringLiteral("Final Marrowen at Stop Soliciting Date: ");
    r.CountPerDay = QStringLiteral("Pack of Cigarettes Solicited Per Day During Period: ");
    r.MonthLines = {QStringLiteral(" Solicitations Per Day: "),
                    QStringLiteral(" Cost of a Solicite: "),
                    QStringLiteral(" Out of Pocket Monthly Marrowen: "),
                    QStringLiteral(" Monthly Cost of Solicites Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Solicites Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Solicites Thru Month with Interest: ")};
    // This uses the same width as smoking; drinking uses 0.
    r.OutsideGridCostWidth = 12;
    // Some cells are wider than their column; they are written as they stand.
    r.Header = {{
        {false, {"Index", "Period", "Eval.", "Solicitations", "Cost Per", "Soliciting           ",
                 "Soliciting Cost:     ", "Cumulative", "Cumulative"}},
        {false, {"", "", "Month", "Per Day", "Solicitation         ", "Cost", "Month With", "Soliciting Cost:     ",
                 "Soliciting Cost       "}},
        {false, {"", "", "", "", "", "Per Month", "Interest", "In Month", "In Month"}},
        {false, {"", "", "", "", "", "Out of", "", "Out of", "With"}},
        {false, {"", "", "", "", "", "Pocket", "", "Pocket", "Interest"}},
    }};
    return s;
}

SinInfo SolicitingInfo()
{
    // The fields are given by position as in DrinkingWindow, starting with index 8, and the extra
    // flag is then set by name.
    SinInfo i{8, QStringLiteral("Soliciting"), QStringLiteral("Solicite"), QStringLiteral("frmZoP1"),
              QStringLiteral("Marrowen"), QStringLiteral("Soliciting"), QStringLiteral("Soliciting")};
    // Its TOTAL tab's combos make the FUTURE period settable again as well.
    i.TotalCombosEnableFutureSet = true;
    return i;
}

} // namespace

// The identity and design come from the two functions above, and the month row comes from
// ParametersForMonthSoliciting.
SolicitingWindow::SolicitingWindow()
    : UnitPricedWindow(SolicitingInfo(), SolicitingDesign(), ParametersForMonthSoliciting)
{
}

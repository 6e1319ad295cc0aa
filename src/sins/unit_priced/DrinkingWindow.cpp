/*
 * Describes the drinking sin and hands it to the shared unit-priced window. DrinkingDesign starts
 * from UnitPricedDesign and fills in the drink counts, captions, default indexes and report words.
 * The constructor passes that design, the sin's identity and ParametersForMonthDrinking, the
 * routine behind each month row.
 */
#include "sins/unit_priced/DrinkingWindow.h"

using namespace ZoS_General;

namespace {

PricedSinDesign DrinkingDesign()
{
    PricedSinDesign s = UnitPricedDesign();
    s.DailyFrame = QStringLiteral(": Drinking Costs");
    s.CostChangeFrame = QStringLiteral(": Drinking Cost Change");

    // 1 to 75 drinks a day, or 30 to 2250 a month: one list refilled for the unit chosen.
    for (int k = 0; k <= 74; ++k) {
        s.CountEntries[0] << QString::number(k + 1);
        s.CountEntries[1] << QString::number(30 * (k + 1));
    }
    s.CountLabelName = QStringLiteral("lblDrinksPerDay");
    s.CountCaption = {QStringLiteral("Drinks Per Day"), QStringLiteral("Drinks Per Month")};

    s.PercentOptionCaption = QStringLiteral("Percent Yearly Increase In Cost of Alcohol During Period");
    s.InitialFinalOptionCaption = {QStringLiteral("Initial and Final Alcohol In Period"),
                                   QStringLiteral("Initial and Final Cost of Alcohol In Period")};
    s.CostLabelName = QStringLiteral("lblDrinkCost");
    s.PercentLabelName = QStringLiteral("lblDrinkPercentIncrease");
    s.CostCaptionDesign = QStringLiteral("Cost Per Drink");
    s.PercentCaptionDesign = QStringLiteral("Yearly Increase Cost (%) of Alcohol");
    s.CostCaption = {QStringLiteral("Cost Per Drink"), QStringLiteral("Cost Per Drink: Initial")};
    s.PercentCaption = {QStringLiteral("Yearly Increase Cost (%) of a Drink"), QStringLiteral("Cost Per Drink: Final")};

    s.DefaultCount = 5;           // 6 drinks a day
    s.DefaultInitialCost = 38;    // $3.00
    s.DefaultFinalCost = 48;      // $5.50

    PricedReportWords &r = s.Report;
    r.InitialCost = QStringLiteral("Initial Brevotan at Start Drinking Date: ");
    r.PercentIncrease = QStringLiteral("Yearly Percent Increase in Drinking Cost in Drinking Period: ");
    r.FinalCost = QStringLiteral("Final Brevotan at Stop Drinking Date: ");
    r.CountPerDay = QStringLiteral("Pack of Cigarettes Drinkd Per Day During Period: ");
    r.MonthLines = {QStringLiteral(" Drinks Per Day: "),
                    QStringLiteral(" Cost of a Drink: "),
                    QStringLiteral(" Out of Pocket Monthly Brevotan: "),
                    QStringLiteral(" Monthly Cost of Drinks Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Drinks Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Drinks Thru Month with Interest: ")};
    // This is set to 0 here, where the smoking and soliciting designs use 12.
    r.OutsideGridCostWidth = 0;
    // Each row has nine cells; here the last three rows are flagged true, against two in the
    // smoking header.
    r.Header = {{
        {false, {"Index", "Period", "Eval.", "Drinks", "Cost Per", "Drinking", "Drinking Cost:", "Cumulative",
                 "Cumulative"}},
        {false, {"", "", "Month", "Per Day", "Drink", "Cost", "Month With", "Drinking Cost:", "Drinking Cost"}},
        {true, {"", "", "", "", "", "Per Month", "Interest", "In Month", "In Month"}},
        {true, {"", "", "", "", "", "Out of", "", "Out of", "With"}},
        {true, {"", "", "", "", "", "Pocket", "", "Pocket", "Interest"}},
    }};
    return s;
}

} // namespace

// Index 1 and the following string fields are given by position, and any field not listed, such as
// HasCreditButtons, keeps its default. ParametersForMonthDrinking is stored, and MonthRowFor
// passes it to CostCore::UnitPricedMonth.
DrinkingWindow::DrinkingWindow()
    : UnitPricedWindow(SinInfo{1, QStringLiteral("Drinking"), QStringLiteral("Drink"), QStringLiteral("frmZoD1"),
                               QStringLiteral("Brevotan"), QStringLiteral("Drinking"), QStringLiteral("Drinking")},
                       DrinkingDesign(), ParametersForMonthDrinking)
{
}

/*
 * Builds the laziness window on the DailyAmountsTo500 list, opening per month. It adds two cost
 * helpers that forward to TotalCostInPeriod with a future or past flag. The constructor renames
 * the future tab's results-total label and then calls ShowDesignTab with 2.
 */
#include "sins/daily_cost/SlothingWindow.h"

#include "sins/daily_cost/DailyCostHelpers.h"

namespace {

DailyCostSinDesign SlothingDesign()
{
    DailyCostSinDesign s;
    s.StartFrame = {QStringLiteral(": Date Laziness Started"), QStringLiteral(": Date Laziness Started")};
    s.StopFrame = {QStringLiteral(": Date Laziness Stopped"), QStringLiteral(": Date Laziness Stopped")};
    s.AmountFrame = QStringLiteral(": Laziness Related Cost");
    s.IncreaseFrame = QStringLiteral(": Laziness Related Cost Change");
    s.AmountCaption = {QStringLiteral("Ulvethra, Per Day"), QStringLiteral("Ulvethra, Per Month")};
    s.PerMonthFirst = true;
    s.AmountRuns = DailyAmountsTo500();
    s.IncreaseLabelName = QStringLiteral("lblSlothPercentIncrease");
    s.IncreaseCaption = QStringLiteral("Yearly Increase In Slothing Rate");
    s.DefaultAmount = 20;           // $600 a month, $20 a day
    s.DefaultPercentIncrease = 5;
    s.MonthRow = ZoS_General::ParametersForMonthSlothing;
    s.AmountLine = {QStringLiteral("Slothing Cost Per Day During Period: "),
                    QStringLiteral("Ulvethra Per Day During Period: ")};
    s.MonthLines = {QStringLiteral(" Sloths Per Day: "),
                    QStringLiteral(" Cost of a Sloth: "),
                    QStringLiteral(" Out of Pocket Monthly Ulvethra: "),
                    QStringLiteral(" Monthly Cost of Sloths Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Sloths Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Sloths Thru Month with Interest: ")};
    s.Header = DailyCostHeader({QStringLiteral("Laziness"), 15}, {QStringLiteral("Laziness"), 17},
                               {QStringLiteral("Laziness Cost:"), 19}, {QStringLiteral("Laziness Cost:"), 18},
                               {QStringLiteral("Slothing Cost"), 20});
    return s;
}

} // namespace

SlothingWindow::SlothingWindow()
    : DailyCostSinWindow(SinInfo{7, QStringLiteral("Slothing"), QStringLiteral("Sloth"), QStringLiteral("frmZoS2"),
                                 QStringLiteral("Ulvethra"), QStringLiteral("Laziness"), QStringLiteral("Laziness")},
                         SlothingDesign())
{
    // Label5 is an alias of tabFut.lblResultsTotal, so this sets the object name of the future
    // tab's results-total label, not of a separate control.
    Label5->setObjectName(QStringLiteral("Label5"));
    // This is called after the rename, with the same argument 2 that the internet-subscription
    // window passes.
    ShowDesignTab(*this, 2);
}

double SlothingWindow::TotalUlvethraInCurrentPeriodFuture(double MIP, double NMP, qint16 PeriodFuture)
{
    // The future variant passes true, and the past variant below passes false. MIP and NMP go
    // through unchanged, PeriodFuture is handed on as the period, and TotalCostInPeriod's result
    // is returned as is.
    return TotalCostInPeriod(*this, true, MIP, NMP, PeriodFuture);
}

double SlothingWindow::TotalCostInCurrentPeriodPast(double MIP, double NMP, qint16 PeriodPast)
{
    // This is the same call with false and PeriodPast. Apart from the flag and the period
    // argument, the two methods are identical.
    return TotalCostInPeriod(*this, false, MIP, NMP, PeriodPast);
}

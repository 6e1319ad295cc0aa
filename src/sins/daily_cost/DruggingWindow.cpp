/*
 * Builds the drug-use window by handing the shared daily-cost window a SinInfo and a design filled
 * in here. No method is overridden, so inputs, storage, month rows and reports all run through
 * DailyCostSinWindow with these words and lists.
 */
#include "sins/daily_cost/DruggingWindow.h"

namespace {

DailyCostSinDesign DruggingDesign()
{
    DailyCostSinDesign s;
    s.StartFrame = {QStringLiteral(": Date Started Using Drugs"), QStringLiteral(": Date Started Using Drugs")};
    s.StopFrame = {QStringLiteral(": Date Stopped Using Drugs"), QStringLiteral(": Date Stopped Using Drugs")};
    s.AmountFrame = QStringLiteral(": Drug Cost");
    s.IncreaseFrame = QStringLiteral(": Drug Cost Change");
    s.AmountCaption = {QStringLiteral("Delvaran, Per Day"), QStringLiteral("Delvaran, Per Month")};
    // This is the $0 to $2500 list, so position 20 is $20 a day, or $600 a month at 30 days.
    // PerMonthFirst stays false, so both tabs open per day.
    s.AmountRuns = DailyAmountsTo2500();
    s.IncreaseLabelName = QStringLiteral("lblDrugPercentIncrease");
    s.IncreaseCaption = QStringLiteral("Yearly % Increase In Drug Cost");
    s.DefaultAmount = 20;           // $20 a day
    // DefaultPercentIncrease is a list position, not a percent value. The interest and inflation
    // defaults are not set here, so they keep the design's default positions, 5 and 3.
    s.DefaultPercentIncrease = 10;
    s.MonthRow = ZoS_General::ParametersForMonthDrugging;
    s.AmountLine = {QStringLiteral("Drugging Cost Per Day During Period: "),
                    QStringLiteral("Delvaran Per Day During Period: ")};
    s.MonthLines = {QStringLiteral(" Drugs Per Day: "),
                    QStringLiteral(" Cost of a Drug: "),
                    QStringLiteral(" Out of Pocket Monthly Delvaran: "),
                    QStringLiteral(" Monthly Cost of Drugs Including Interest for Month: "),
                    QStringLiteral(" Cumulative Cost of Drugs Thru Month: "),
                    QStringLiteral(" Cumulative Cost of Drugs Thru Month with Interest: ")};
    s.Header = DailyCostHeader({QStringLiteral("Drug"), 17}, {QStringLiteral("Drug"), 19},
                               {QStringLiteral("Drugging Cost:"), 19}, {QStringLiteral("Drug Cost:"), 19},
                               {QStringLiteral("Drug Cost"), 20});
    return s;
}

} // namespace

DruggingWindow::DruggingWindow()
    : DailyCostSinWindow(SinInfo{6, QStringLiteral("Drugging"), QStringLiteral("Drug"), QStringLiteral("frmZoD2"),
                                 QStringLiteral("Delvaran"), QStringLiteral("Drug Use"), QStringLiteral("Drug Use")},
                         DruggingDesign())
{
}

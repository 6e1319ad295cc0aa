#pragma once
// A daily-cost sin window: a money amount spent per day or per month, picked
// from a list of amounts, that rises by a yearly percentage. Gambling, jail
// time, drug use, laziness, tobacco use, internet subscriptions and shopping
// are such windows. It is a priced sin window without the price inputs: the
// amount list takes the place of the count list, its entry is the money
// spent a day, and inputs, storage, cost model and month lines are those of
// every priced sin. Each sin supplies a DailyCostSinDesign (its words, its
// money list and defaults, its month row and report texts) and names its
// procedures with its own words.
#include <array>
#include <vector>

#include "shared/MonthRows.h"
#include "sins/pattern/PricedSinWindow.h"

// A run of a money list: the amounts Step x k a day for k = First .. Last,
// and 30 times each a month.
struct DailyAmountRun {
    int Step = 1;
    int First = 0;
    int Last = 0;
};

// One cell of the tab-separated column header: a text padded with blanks to
// Width; an empty text with width 0 is an empty cell.
struct DailyHeaderCell {
    QString Text;
    qint16 Width = 0;
};
using DailyHeaderLine = std::vector<DailyHeaderCell>;

// The month row of a daily-cost sin (ParametersForMonthGambling, ...).
using DailyCostMonthRow = CostCore::DailyCostRoutine;

// What a daily-cost sin window shows, as data.
struct DailyCostSinDesign {
    // The period frames' words after "<Tab> Period k"; [0] PAST, [1] FUTURE.
    std::array<QString, 2> StartFrame;          // ": Date Started Gambling"
    std::array<QString, 2> StopFrame;           // ": Date Stopped Gambling"
    QString AmountFrame;                        // ": Gambling Cost"
    QString IncreaseFrame;                      // ": Gambling Cost Change"
    // The on/off frame of each tab when it is not "Enable/Disable Periods of
    // <SinInfo::EnableDisableText>"; [0] PAST, [1] FUTURE.
    std::array<QString, 2> EnableDisableFrame;

    // The amount: the caption over its list by unit ([0] per day, [1] per
    // month), the unit a tab shows as designed and after every load, and the
    // money list.
    std::array<QString, 2> AmountCaption;       // "Haskerel, Per Day", "Haskerel, Per Month"
    bool PerMonthFirst = false;
    std::vector<DailyAmountRun> AmountRuns;

    // The label beside the yearly-increase list (its name without the tab ending).
    QString IncreaseLabelName;                  // "lblGamblePercentIncrease"
    QString IncreaseCaption;                    // "Yearly Increase In Gambling Rate"

    // Default list positions, the same on both tabs.
    int DefaultAmount = 20;
    int DefaultPercentIncrease = 5;
    int DefaultInterestRate = 5;
    int DefaultInflationRate = 3;

    DailyCostMonthRow MonthRow = nullptr;

    // Reports: line 4 of a parameter block before the daily amount ([0] PAST,
    // [1] FUTURE), lines 3 to 8 of a month block, the column header.
    std::array<QString, 2> AmountLine;          // "Gambling Cost Per Day During Period: ", "Haskerel Per Day ..."
    std::array<QString, 6> MonthLines;          // " Gambles Per Day: ", " Cost of a Gamble: ", ...
    std::array<DailyHeaderLine, 5> Header;
};

// The money amounts from $0 to $2500 a day: $1 steps to $50, $5 steps to
// $500, $25 steps to $2500 (221 positions).
const std::vector<DailyAmountRun> &DailyAmountsTo2500();

// The column header most daily-cost sins share; the sin's words stand in
// line 1, cells 4 to 6, and line 2, cells 7 and 8.
std::array<DailyHeaderLine, 5> DailyCostHeader(const DailyHeaderCell &line1Cell4, const DailyHeaderCell &line1Cell5,
                                               const DailyHeaderCell &line1Cell6, const DailyHeaderCell &line2Cell7,
                                               const DailyHeaderCell &line2Cell8);

class DailyCostSinWindow : public PricedSinWindow {
    Q_OBJECT
public:
    DailyCostSinWindow(const SinInfo &info, const DailyCostSinDesign &design);

    const DailyCostSinDesign &DailyDesign() const { return m_daily; }

    // ------------------------------------------------------------ own controls
    OptionButton *&optPerDayPast = inputsPast.UnitOption[0];
    OptionButton *&optPerMonthPast = inputsPast.UnitOption[1];
    ComboBox *&comCostofPast = inputsPast.CountList[0];
    QLabel *&lblCostOfPast = inputsPast.lblCount;
    OptionButton *&optPerDayFut = inputsFut.UnitOption[0];
    OptionButton *&optPerMonthFut = inputsFut.UnitOption[1];
    ComboBox *&comCostofFut = inputsFut.CountList[0];
    QLabel *&lblCostOfFut = inputsFut.lblCount;
    // The label beside the yearly-increase list (lblGamblePercentIncreasePast, ...).
    QLabel *&lblPercentIncreasePast = inputsPast.lblPercentIncrease;
    QLabel *&lblPercentIncreaseFut = inputsFut.lblPercentIncrease;

    // ------------------------------------------------------------ month row
    // The amount per day at the yearly increase of the month.
    ZoS_General::MonthRow MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period) override;
    // The period's amount per day; an amount per month is spread over its 30.42 days.
    double CountPerDay(const PricedPeriod &in) const override;

    // ------------------------------------------------------------ report texts
    QString CsvText(bool TextInclude) override;

private:
    DailyCostSinDesign m_daily;
};

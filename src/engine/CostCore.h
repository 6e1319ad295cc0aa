#pragma once
// The calculation core: what a period costs month by month and how the two
// running totals (out of pocket, and with the interest the money would have
// earned) grow, as numbers, from a period's stored inputs. Nothing here
// knows a window: the result boxes, the tab totals, the cumulative chain,
// the TOTAL tab, the combined results and both report styles only format
// and place what these routines give.
//
// Where the program hands an amount on as the rounded text a box shows (the
// chain carries each period's cumulative cost as "$#,###,##0"), the tab walk
// below does the same rounding explicitly, so every figure stays as shown.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "shared/MonthRows.h"

namespace CostCore {

// ------------------------------------------------------------------ inputs

// One stored period as the cost model and the reports read it.
struct PeriodInputs {
    QString StartDate;
    QString StopDate;
    double InitialCost = 0;
    double FinalCost = 0;
    qint16 Index = 0;         // the count's position in its unit's list
    bool FirstUnit = true;    // the unit the count was stored in: the first (true) or the second
    double Count = 0;         // the entry at that position of that unit's list
    double YearlyRate = 0;    // price increase, a fraction
    double NetRate = 0;       // savings less inflation, a fraction
    bool PercentMode = true;
    double Growth() const { return 1 + NetRate / 12; }
};

// A stored count position read in a list of count entries (count > 0): a
// position past either end stands for the nearest entry.
inline int NearestListPosition(int position, int count)
{
    return std::clamp(position, 0, count - 1);
}

// A rate text ("5%") as a fraction; a text without a leading number reads 0.
double RateFraction(const QString &rateText);
// An amount as the engine hands it on: "0", or a money text with "$" or the
// euro sign and group separators. A text that is no amount reads 0.
double StartingAmount(const QString &text);
// Period p's savings rate less its inflation rate (fractions) on SinTab t.
double NetRate(qint16 SinTab, qint16 period);

// Period p of SinTab t as stored; countEntries are the count lists of the
// sin's two units, in which the stored position is read.
PeriodInputs StoredPeriod(qint16 SinTab, qint16 period, const std::array<QStringList, 2> &countEntries);

// ------------------------------------------------------------------ month steps of the sin families

// The month row of month m of a period of n months.
using MonthStep = std::function<ZoS_General::MonthRow(const PeriodInputs &in, double m, double n, qint16 period)>;

// Counts per day: a count per month is spread over its 30.42 days.
double CountPerDay(const PeriodInputs &in);
// Smoking: packs per day, cigarettes counted 20 to the pack.
double PacksPerDay(const PeriodInputs &in);

// Unit-priced sins (drinking, soliciting): the row routine of the sin.
using UnitPricedRoutine = ZoS_General::MonthRow (*)(bool, double, double, double, double, double, double, bool,
                                                    bool, qint16);
// Net-cost sins (coffee, water): the reasonable price is kept in the final-price slot.
using NetCostRoutine = ZoS_General::MonthRow (*)(bool, double, double, double, double, double, double, bool, bool,
                                                 qint16, double);
// Daily-cost sins: a money amount per day.
using DailyCostRoutine = ZoS_General::MonthRow (*)(bool, double, double, double, double, bool, qint16);

ZoS_General::MonthRow SmokingMonth(const PeriodInputs &in, double m, double n, qint16 period);
ZoS_General::MonthRow UnitPricedMonth(UnitPricedRoutine row, const PeriodInputs &in, double m, double n,
                                      qint16 period);
ZoS_General::MonthRow NetCostMonth(NetCostRoutine row, const PeriodInputs &in, double m, double n, qint16 period);
ZoS_General::MonthRow DailyCostMonth(DailyCostRoutine row, const PeriodInputs &in, double m, double n,
                                     qint16 period);

// ------------------------------------------------------------------ period walk

// A month's cost as its row shows it, to the cent.
double MonthCost(const ZoS_General::MonthRow &row);
// What the period cost out of pocket: its months' costs added up.
double CostInPeriod(const PeriodInputs &in, const MonthStep &step, qint16 period);
// An amount carried through the first `months` months of the period: each
// month's cost joins the amount before the month's interest.
double CarriedThroughPeriod(double starting, const PeriodInputs &in, const MonthStep &step, qint16 period,
                            int months);
// The same with the month rows told the period has n months.
double CarriedThroughMonths(double starting, const PeriodInputs &in, const MonthStep &step, qint16 period,
                            int months, double n);
// An amount grown for `months` months by `growth` a month (nothing for no months).
double Grown(double starting, double growth, int months);

// The two running totals the reports carry from month to month.
struct RunningTotals {
    double OutOfPocket = 0;
    double WithInterest = 0;
};

// One month of a set period.
struct PeriodMonth {
    int Index = 0;                // numbered on from the report's months before it
    QString Label;                // "Mar - 2008"
    ZoS_General::MonthRow Row;    // the sin's month row
    double Cost = 0;              // the month's cost, to the cent
    double CostWithInterest = 0;  // the cost with the month's interest, plus the interest on the total before it
    RunningTotals After;          // the totals at the end of the month
};
// The months of a period numbered on from firstIndex; totals carry on.
std::vector<PeriodMonth> PeriodMonths(const PeriodInputs &in, const MonthStep &step, qint16 period, int firstIndex,
                                      RunningTotals &totals);

// One month outside the months spent: nothing is spent, the total with
// interest grows by the month's interest.
struct StretchMonth {
    int Index = 0;
    QString Label;
    double Interest = 0;
    RunningTotals After;
};
// `count` months from the month `start` (or the month after it when
// afterStart), growing at netRate a year; totals carry on.
std::vector<StretchMonth> StretchMonths(double netRate, const QString &start, bool afterStart, int count,
                                        int firstIndex, RunningTotals &totals);

// ------------------------------------------------------------------ a tab's results

// What the tab walk asks of a sin: its cost model, the starting amounts
// handed on as money texts.
class TabCosts {
public:
    virtual ~TabCosts() = default;
    virtual double CostInPeriod(bool future, qint16 k) = 0;
    virtual double CumulativeCostInPeriod(bool future, const QString &start, qint16 k, const QString &to) = 0;
    virtual double CumulativeCostBetweenPeriod(bool future, const QString &start, qint16 k, const QString &from,
                                               const QString &to) = 0;
};

// The amount as a result box shows it (whole money units) and hands it on.
QString Shown(double value);
// The amount of a shown text.
double ShownValue(double value);

// The results of one PAST or FUTURE tab: each set period's cost and its
// cumulative cost (the chain), the total of the set and switched-on periods.
struct TabResults {
    std::array<bool, 5> Set{};        // 1..4
    std::array<bool, 5> Included{};   // set and switched on
    std::array<double, 5> Cost{};
    std::array<double, 5> Cumulative{};
    double Total = 0;                 // the sum of the shown costs of the included periods
};
// Each set period is costed; the chain runs from period 1: a period starts
// from the cumulative cost of the nearest included period before it, carried
// across the gap at that period's rates, or from 0 when there is none.
TabResults WalkTab(TabCosts &costs, bool future, qint16 SinTab);

// The FUTURE chain of the TOTAL tab: only included periods count, the first
// starting from `starting`; the shown cumulative cost of the last of them,
// or the empty text when none is included.
QString FutureChain(TabCosts &costs, qint16 SinTab, const QString &starting);

} // namespace CostCore

/*
 * Turns a period's stored texts into numbers and walks its months, giving each month's cost and
 * the two running totals, then turns a whole PAST or FUTURE tab into per-period costs, a
 * cumulative chain and a total. StoredPeriod reads the shared period arrays into PeriodInputs. A
 * MonthStep built on one of the family wrappers yields each month's row, and the period walks add
 * up that row's cost cell. WalkTab and FutureChain ask a TabCosts object for each period's figures
 * and pass amounts between periods as the rounded money text a box shows, so each figure matches
 * its display.
 */
#include "engine/CostCore.h"

#include "engine/EngineUtil.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

namespace CostCore {

using namespace ZoS_General;

namespace {

// Steps a month/year pair one month on, with December rolling over to January of the next year:
// Dec 1999 becomes Jan 2000.
void NextMonth(qint16 &month, qint16 &year)
{
    if (month < 12) {
        ++month;
    } else {
        month = 1;
        ++year;
    }
}

} // namespace

double RateFraction(const QString &rateText)
{
    // Only the leading number counts, as a percentage: "5%" gives 5 / 100 = 0.05.
    return Platform::LeadingNumber(rateText) / 100.0;
}

double StartingAmount(const QString &text)
{
    return Platform::ToNumber(StripEuroSign(text));
}

double NetRate(qint16 SinTab, qint16 period)
{
    // A yearly fraction that can be negative: 5% interest and 3% inflation give 0.05 - 0.03 =
    // 0.02.
    return RateFraction(PeriodInterestRate[period][SinTab]) - RateFraction(PeriodInflationRate[period][SinTab]);
}

PeriodInputs StoredPeriod(qint16 SinTab, qint16 period, const std::array<QStringList, 2> &countEntries)
{
    const SinParameterBlock &block = SinParameters[SinTab];
    PeriodInputs in;
    in.StartDate = PeriodStartDate[period][SinTab];
    in.StopDate = PeriodStopDate[period][SinTab];
    in.InitialCost = Platform::ToNumber(StripEuroSign(block.InitialCost[period]));
    in.FinalCost = Platform::ToNumber(StripEuroSign(block.FinalCost[period]));
    in.Index = block.Index[period];
    in.FirstUnit = block.Mode[period];
    in.PercentMode = block.PercentIncreaseMode[period];
    // The stored position is read in the list of the period's own stored unit,
    // whichever unit the tab shows now; a position past the end of that list
    // counts as its last entry, the count its count box shows.
    const QStringList &counts = countEntries[in.FirstUnit ? 0 : 1];
    // An empty list gives a count of 0 instead of reading an entry. Otherwise the position is
    // clamped, so position 19 in a list of 10 entries reads entry 9.
    in.Count = counts.isEmpty() ? 0 : Platform::ToNumber(counts.at(NearestListPosition(in.Index, counts.size())));
    in.YearlyRate = RateFraction(PeriodPercentIncrease[period][SinTab]);
    in.NetRate = NetRate(SinTab, period);
    return in;
}

// ------------------------------------------------------------------ month steps

double CountPerDay(const PeriodInputs &in)
{
    // A count stored in the second unit is taken as a monthly count and spread over DaysPerMonth:
    // 60 becomes about 1.97 a day.
    return in.FirstUnit ? in.Count : in.Count / DaysPerMonth;
}

double PacksPerDay(const PeriodInputs &in)
{
    return PacksFromDaily(in.FirstUnit, in.Count);
}

MonthRow SmokingMonth(const PeriodInputs &in, double m, double n, qint16 period)
{
    // The raw count is passed, not CountPerDay, because the smoking row does its own unit
    // conversion through perDay.
    double perDay = in.Count;   // the row turns cigarettes into packs
    return ParametersForMonthSmoking(m, n, in.InitialCost, in.FinalCost, perDay, in.YearlyRate, in.FirstUnit,
                                     in.PercentMode, period);
}

MonthRow UnitPricedMonth(UnitPricedRoutine row, const PeriodInputs &in, double m, double n, qint16 period)
{
    return row(in.FirstUnit, m, n, in.InitialCost, in.FinalCost, CountPerDay(in), in.YearlyRate, in.FirstUnit,
               in.PercentMode, period);
}

MonthRow NetCostMonth(NetCostRoutine row, const PeriodInputs &in, double m, double n, qint16 period)
{
    // A period keeps its reasonable price in the final-price slot.
    return row(in.FirstUnit, m, n, in.InitialCost, 0, CountPerDay(in), in.YearlyRate, in.FirstUnit, true, period,
               in.FinalCost);
}

MonthRow DailyCostMonth(DailyCostRoutine row, const PeriodInputs &in, double m, double n, qint16 period)
{
    return row(in.FirstUnit, m, n, CountPerDay(in), in.YearlyRate, in.FirstUnit, period);
}

// ------------------------------------------------------------------ period walk

double MonthCost(const MonthRow &row)
{
    // The cost is read back from the row's cell (1, 2) as text, so every sum uses the figure the
    // row shows.
    return Platform::ToNumber(row(1, 2));
}

double CostInPeriod(const PeriodInputs &in, const MonthStep &step, qint16 period)
{
    const qint16 n = MonthsInclusive(in.StartDate, in.StopDate);
    double sum = 0;
    // Each month from 1 to n is stepped with the full length n, so a row that depends on its
    // position in the period sees it.
    for (int m = 1; m <= n; ++m)
        sum += MonthCost(step(in, m, n, period));
    return sum;
}

double CarriedThroughPeriod(double starting, const PeriodInputs &in, const MonthStep &step, qint16 period,
                            int months)
{
    // n stays the period's full length even when months is smaller, so a partial carry sees the
    // same rows as a full walk.
    return CarriedThroughMonths(starting, in, step, period, months, MonthsInclusive(in.StartDate, in.StopDate));
}

double CarriedThroughMonths(double starting, const PeriodInputs &in, const MonthStep &step, qint16 period,
                            int months, double n)
{
    double value = starting;
    for (int m = 1; m <= months; ++m)
        value = (value + MonthCost(step(in, m, n, period))) * in.Growth();
    return value;
}

double Grown(double starting, double growth, int months)
{
    // Zero or negative months return starting unchanged.
    double value = starting;
    for (int e = 1; e <= months; ++e)
        value *= growth;
    return value;
}

std::vector<PeriodMonth> PeriodMonths(const PeriodInputs &in, const MonthStep &step, qint16 period, int firstIndex,
                                      RunningTotals &totals)
{
    const qint16 n = MonthsInclusive(in.StartDate, in.StopDate);
    qint16 month = GetMonthNumber(in.StartDate);
    qint16 year = GetYearNumber(in.StartDate);
    const double r = in.NetRate;
    std::vector<PeriodMonth> months;
    // The max keeps a negative n from turning into a huge size_t. For n of 0 or less, nothing is
    // reserved and no months are made.
    months.reserve(size_t(std::max<int>(n, 0)));
    for (qint16 m = 1; m <= n; ++m) {
        PeriodMonth pm;
        pm.Index = firstIndex + m;
        pm.Label = MakeMonthLabel(month, year);
        // The label is taken before stepping, so month m carries its own month and the next pass
        // gets the following one.
        NextMonth(month, year);
        pm.Row = step(in, m, n, period);
        const double c = MonthCost(pm.Row);
        pm.Cost = c;
        // This is the month's cost with a month's interest, plus the month's interest on the total
        // before it. With c = 100, r = 0.12 and a prior total of 1000: 101 + 10 = 111. The new
        // WithInterest, (1000 + 100) * 1.01 = 1111, is exactly the old total plus this figure.
        pm.CostWithInterest = c * (1 + r / 12) + totals.WithInterest * r / 12;
        totals.OutOfPocket = totals.OutOfPocket + c;
        totals.WithInterest = (totals.WithInterest + c) * (1 + r / 12);
        pm.After = totals;
        months.push_back(std::move(pm));
    }
    return months;
}

std::vector<StretchMonth> StretchMonths(double netRate, const QString &start, bool afterStart, int count,
                                        int firstIndex, RunningTotals &totals)
{
    // The yearly net rate is applied a twelfth at a time.
    const double monthlyRate = netRate / 12;
    qint16 month = GetMonthNumber(start);
    qint16 year = GetYearNumber(start);
    // With afterStart, the stretch begins in the month after start, leaving start itself out.
    if (afterStart)
        NextMonth(month, year);
    std::vector<StretchMonth> months;
    for (int k = 1; k <= count; ++k) {
        StretchMonth sm;
        sm.Index = firstIndex + k;
        sm.Label = MakeMonthLabel(month, year);
        NextMonth(month, year);
        // Only WithInterest grows. OutOfPocket stays as it was, since nothing is spent in these
        // months.
        sm.Interest = totals.WithInterest * monthlyRate;
        totals.WithInterest = totals.WithInterest * (1 + monthlyRate);
        sm.After = totals;
        months.push_back(std::move(sm));
    }
    return months;
}

// ------------------------------------------------------------------ a tab's results

QString Shown(double value)
{
    return EngineUtil::MoneyText(value);
}

double ShownValue(double value)
{
    // Goes through the shown text and back, so the value is what the box shows in whole money
    // units, not the exact figure.
    return EngineUtil::MoneyValue(Shown(value));
}

TabResults WalkTab(TabCosts &costs, bool future, qint16 SinTab)
{
    const int t = SinTab;
    TabResults r;
    for (int j = 1; j <= PeriodCount; ++j) {
        r.Set[j] = PeriodSet[j][t];
        r.Included[j] = EngineUtil::SetAndOn(j, t);
        // An unset period has no results of its own.
        r.Cost[j] = r.Set[j] ? costs.CostInPeriod(future, qint16(j)) : 0;
        if (r.Included[j])
            r.Total += ShownValue(r.Cost[j]);
    }
    for (int j = 1; j <= PeriodCount; ++j) {
        if (!r.Set[j])
            continue;
        QString starting = QStringLiteral("0");
        if (j >= 2) {
            // Looks backwards for the nearest included earlier period, skipping unset or
            // switched-off ones. If there is none, the start stays "0".
            int i = j - 1;
            while (i >= 1 && !r.Included[i])
                --i;
            if (i >= 1)
                starting = Shown(costs.CumulativeCostBetweenPeriod(future, Shown(r.Cumulative[i]), qint16(i),
                                                                   PeriodStopDate[i][t], PeriodStartDate[j][t]));
        }
        // Every set period gets a cumulative figure, included or not, but only included periods
        // feed the periods after them.
        r.Cumulative[j] = costs.CumulativeCostInPeriod(future, starting, qint16(j), PeriodStopDate[j][t]);
    }
    return r;
}

QString FutureChain(TabCosts &costs, qint16 SinTab, const QString &starting)
{
    const int t = SinTab;
    // Only an included period passes its value on, so only included periods
    // are computed.
    QString cum[PeriodCount + 1];
    qint16 last = 0;
    for (int k = 1; k <= PeriodCount; ++k) {
        if (!EngineUtil::SetAndOn(k, t))
            continue;
        QString carry;
        // Period 1 starts from starting as given. A later period takes the previous included
        // period's shown cumulative, carried across the gap. If no included period came before it,
        // the later period takes starting, re-rounded through MoneyValue and Shown.
        if (k == 1) {
            carry = starting;
        } else if (last != 0) {
            carry = Shown(costs.CumulativeCostBetweenPeriod(true, cum[last], last, PeriodStopDate[last][t],
                                                            PeriodStartDate[k][t]));
        } else {
            carry = Shown(EngineUtil::MoneyValue(starting));
        }
        cum[k] = Shown(costs.CumulativeCostInPeriod(true, carry, qint16(k), PeriodStopDate[k][t]));
        last = qint16(k);
    }
    // The empty text is returned when no period is set and switched on.
    return last != 0 ? cum[last] : QString();
}

} // namespace CostCore

// The cost model of a priced sin window: what a period cost out of pocket,
// what that money would have grown to had it been saved, how a cumulative
// amount grows across the months between two periods, and after the last
// period. Every month is the sin's month row, its cost taken to the cent.
#include "sins/smoking/PricedSinWindow.h"

#include "platform/Controls.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

using namespace ZoS_General;

namespace {

// A starting amount as the engine hands it on: "0", or a money text with "$"
// or the euro sign and group separators. A text that is no amount reads 0.
double StartingAmount(const QString &StartingCost)
{
    return Platform::ToNumber(StripEuroSign(StartingCost));
}

// A rate text ("5%") as a fraction; a text without a number reads 0.
double RateFraction(const QString &rateText)
{
    return Platform::LeadingNumber(rateText) / 100.0;
}

} // namespace

PricedPeriod PricedSinWindow::ReadPeriodInputs(bool future, qint16 period)
{
    const qint16 t = TabOf(future).SinTab;
    const SinParameterBlock &block = SinParameters[t];
    PricedPeriod in;
    in.StartDate = PeriodStartDate[period][t];
    in.StopDate = PeriodStopDate[period][t];
    in.InitialCost = Platform::ToNumber(StripEuroSign(block.InitialCost[period]));
    in.FinalCost = Platform::ToNumber(StripEuroSign(block.FinalCost[period]));
    in.Index = block.Index[period];
    in.FirstUnit = block.Mode[period];
    in.PercentMode = block.PercentIncreaseMode[period];
    // The stored position is read in the list of the period's own stored unit,
    // whichever unit the tab shows now; a position past the end of that list
    // counts as its last entry, the count its count box shows.
    const QStringList &counts = Design().CountEntries[in.FirstUnit ? 0 : 1];
    in.Count = counts.isEmpty() ? 0 : Platform::ToNumber(counts.at(NearestListPosition(in.Index, counts.size())));
    in.YearlyRate = RateFraction(PeriodPercentIncrease[period][t]);
    in.NetRate = RateFraction(PeriodInterestRate[period][t]) - RateFraction(PeriodInflationRate[period][t]);
    return in;
}

// The month's cost as its month row shows it, rounded to cents.
double PricedSinWindow::MonthCost(const PricedPeriod &in, double month, double months, qint16 period)
{
    return Platform::ToNumber(MonthRowFor(in, month, months, period)(1, 2));
}

double PricedSinWindow::PricedCostInPeriod(bool future, qint16 period)
{
    const PricedPeriod in = ReadPeriodInputs(future, period);
    const qint16 n = MonthsInclusive(in.StartDate, in.StopDate);
    double sum = 0;
    for (int m = 1; m <= n; ++m)
        sum += MonthCost(in, m, n, period);
    return sum;
}

double PricedSinWindow::PricedCumulativeCostInPeriod(bool future, const QString &StartingCost, qint16 period,
                                                     const QString &CalculateToDate)
{
    const PricedPeriod in = ReadPeriodInputs(future, period);
    const qint16 n = MonthsInclusive(in.StartDate, in.StopDate);
    const qint16 k = MonthsInclusive(in.StartDate, CalculateToDate);
    if (k > n)
        Platform::MsgBox(QStringLiteral("Warning, Date out of Range\r\nDate Beyond End Date1"), QString(), this);
    if (k < 0)
        Platform::MsgBox(QStringLiteral("Warning, Date out of Range\r\nDate Before Start Date1"), QString(), this);
    // A month's cost joins the amount before the month's interest.
    double value = StartingAmount(StartingCost);
    for (int m = 1; m <= k; ++m)
        value = (value + MonthCost(in, m, n, period)) * in.Growth();
    return value;
}

double PricedSinWindow::PricedCumulativeCostBetweenPeriod(bool future, const QString &StartingCost, qint16 period,
                                                          const QString &StartDate, const QString &StopDate)
{
    const int monthsBetween = MonthsInclusive(StartDate, StopDate) - 2;
    const double growth = ReadPeriodInputs(future, period).Growth();
    double value = StartingAmount(StartingCost);
    for (int e = 1; e <= monthsBetween; ++e)
        value *= growth;
    return value;
}

double PricedSinWindow::CostInPeriodFuture(qint16 CurrentPeriodFuture)
{
    return PricedCostInPeriod(true, CurrentPeriodFuture);
}

double PricedSinWindow::CostInPeriodPast(qint16 CurrentPeriodPast)
{
    return PricedCostInPeriod(false, CurrentPeriodPast);
}

double PricedSinWindow::CumulativeCostInPeriodFuture(const QString &StartingCost, qint16 CurrentPeriodFuture,
                                                     const QString &CalculateToDate)
{
    return PricedCumulativeCostInPeriod(true, StartingCost, CurrentPeriodFuture, CalculateToDate);
}

double PricedSinWindow::CumulativeCostInPeriodPast(const QString &StartingCost, qint16 CurrentPeriodPast,
                                                   const QString &CalculateToDate)
{
    return PricedCumulativeCostInPeriod(false, StartingCost, CurrentPeriodPast, CalculateToDate);
}

double PricedSinWindow::CumulativeCostBetweenPeriodFuture(const QString &StartingCost, qint16 CurrentPeriodFuture,
                                                          const QString &StartDateFut, const QString &StopDateFut)
{
    return PricedCumulativeCostBetweenPeriod(true, StartingCost, CurrentPeriodFuture, StartDateFut, StopDateFut);
}

double PricedSinWindow::CumulativeCostBetweenPeriodPast(const QString &StartingCost, qint16 CurrentPeriodPast,
                                                        const QString &StartDatePast, const QString &StopDatePast)
{
    return PricedCumulativeCostBetweenPeriod(false, StartingCost, CurrentPeriodPast, StartDatePast, StopDatePast);
}

double PricedSinWindow::CostAfterLastPeriod(const QString &StartingCost, double InterestRate,
                                            const QString &StartDatePast, const QString &StopDatePast)
{
    const int monthsBetween = MonthsInclusive(StartDatePast, StopDatePast) - 2;
    const double growth = 1 + InterestRate / 1200;
    double value = StartingAmount(StartingCost);
    for (int e = 1; e <= monthsBetween; ++e)
        value *= growth;
    return value;
}

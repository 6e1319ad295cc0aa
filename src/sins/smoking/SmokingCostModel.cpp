// Smoking cost model: what a period cost out of pocket, what that money would
// have grown to had it been saved, how a cumulative amount grows across the
// months between two periods, and after the last period.
#include "sins/smoking/SmokingWindow.h"

#include "platform/Controls.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/MonthLabels.h"
#include "shared/MonthRows.h"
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

SmokingWindow::SmokingPeriodInputs SmokingWindow::ReadPeriodInputs(bool future, qint16 period)
{
    const qint16 t = TabOf(future).SinTab;
    const SinParameterBlock &block = SinParameters[t];
    SmokingPeriodInputs in;
    in.StartDate = PeriodStartDate[period][t];
    in.StopDate = PeriodStopDate[period][t];
    in.InitialCost = Platform::ToNumber(StripEuroSign(block.InitialCost[period]));
    in.FinalCost = Platform::ToNumber(StripEuroSign(block.FinalCost[period]));
    in.PacksMode = block.Mode[period];
    in.PercentMode = block.PercentIncreaseMode[period];
    // The stored position is read back in the list of the period's own stored
    // unit, whichever unit the tab shows now.
    const SmokingInputs &lists = InputsOf(future);
    const ComboBox *perDayList = in.PacksMode ? lists.comPacksPerDay : lists.comCigsPerDay;
    in.PerDay = Platform::ToNumber(StripEuroSign(perDayList->List(block.Index[period])));
    in.YearlyRate = RateFraction(PeriodPercentIncrease[period][t]);
    const double savings = RateFraction(PeriodInterestRate[period][t]);
    const double inflation = RateFraction(PeriodInflationRate[period][t]);
    in.Growth = 1 + (savings - inflation) / 12;
    return in;
}

// The month's cost as its month row shows it, rounded to cents.
double SmokingWindow::MonthCost(const SmokingPeriodInputs &in, double month, double months, qint16 period)
{
    double perDay = in.PerDay;
    const MonthRow row = ParametersForMonthSmoking(month, months, in.InitialCost, in.FinalCost, perDay,
                                                   in.YearlyRate, in.PacksMode, in.PercentMode, period);
    return Platform::ToNumber(row(1, 2));
}

double SmokingWindow::SmokingCostInPeriod(bool future, qint16 period)
{
    const SmokingPeriodInputs in = ReadPeriodInputs(future, period);
    const qint16 n = MonthsInclusive(in.StartDate, in.StopDate);
    double sum = 0;
    for (int m = 1; m <= n; ++m)
        sum += MonthCost(in, m, n, period);
    return sum;
}

double SmokingWindow::SmokingCumulativeCostInPeriod(bool future, const QString &StartingCost, qint16 period,
                                                    const QString &CalculateToDate)
{
    const SmokingPeriodInputs in = ReadPeriodInputs(future, period);
    const qint16 n = MonthsInclusive(in.StartDate, in.StopDate);
    const qint16 k = MonthsInclusive(in.StartDate, CalculateToDate);
    if (k > n)
        Platform::MsgBox(QStringLiteral("Warning, Date out of Range\r\nDate Beyond End Date1"), QString(), this);
    if (k < 0)
        Platform::MsgBox(QStringLiteral("Warning, Date out of Range\r\nDate Before Start Date1"), QString(), this);
    double value = StartingAmount(StartingCost);
    for (int m = 1; m <= k; ++m)
        value = (value + MonthCost(in, m, n, period)) * in.Growth;
    return value;
}

double SmokingWindow::SmokingCumulativeCostBetweenPeriod(bool future, const QString &StartingCost, qint16 period,
                                                         const QString &StartDate, const QString &StopDate)
{
    const int monthsBetween = MonthsInclusive(StartDate, StopDate) - 2;
    const double growth = ReadPeriodInputs(future, period).Growth;
    double value = StartingAmount(StartingCost);
    for (int e = 1; e <= monthsBetween; ++e)
        value *= growth;
    return value;
}

double SmokingWindow::CostInPeriodFuture(qint16 CurrentPeriodFuture)
{
    return SmokingCostInPeriod(true, CurrentPeriodFuture);
}

double SmokingWindow::CostInPeriodPast(qint16 CurrentPeriodPast)
{
    return SmokingCostInPeriod(false, CurrentPeriodPast);
}

double SmokingWindow::CumulativeCostInPeriodFuture(const QString &StartingCost, qint16 CurrentPeriodFuture,
                                                   const QString &CalculateToDate)
{
    return SmokingCumulativeCostInPeriod(true, StartingCost, CurrentPeriodFuture, CalculateToDate);
}

double SmokingWindow::CumulativeCostInPeriodPast(const QString &StartingCost, qint16 CurrentPeriodPast,
                                                 const QString &CalculateToDate)
{
    return SmokingCumulativeCostInPeriod(false, StartingCost, CurrentPeriodPast, CalculateToDate);
}

double SmokingWindow::CumulativeCostBetweenPeriodFuture(const QString &StartingCost, qint16 CurrentPeriodFuture,
                                                        const QString &StartDateFut, const QString &StopDateFut)
{
    return SmokingCumulativeCostBetweenPeriod(true, StartingCost, CurrentPeriodFuture, StartDateFut, StopDateFut);
}

double SmokingWindow::CumulativeCostBetweenPeriodPast(const QString &StartingCost, qint16 CurrentPeriodPast,
                                                      const QString &StartDatePast, const QString &StopDatePast)
{
    return SmokingCumulativeCostBetweenPeriod(false, StartingCost, CurrentPeriodPast, StartDatePast, StopDatePast);
}

double SmokingWindow::CostAfterLastPeriod(const QString &StartingCost, double InterestRate,
                                          const QString &StartDatePast, const QString &StopDatePast)
{
    const int monthsBetween = MonthsInclusive(StartDatePast, StopDatePast) - 2;
    const double growth = 1 + InterestRate / 1200;
    double value = StartingAmount(StartingCost);
    for (int e = 1; e <= monthsBetween; ++e)
        value *= growth;
    return value;
}

// The cost model of a priced sin window: what a period cost out of pocket,
// what that money would have grown to had it been saved, how a cumulative
// amount grows across the months between two periods, and after the last
// period. The core does the arithmetic on the period's stored inputs; this
// window supplies its month row.
#include "sins/pattern/PricedSinWindow.h"

#include "platform/Controls.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

using namespace ZoS_General;

PricedPeriod PricedSinWindow::ReadPeriodInputs(bool future, qint16 period)
{
    // The tab's sin index chooses which tab's stored period values the core reads, and the
    // design's count entries are passed along with them.
    return CostCore::StoredPeriod(TabOf(future).SinTab, period, Design().CountEntries);
}

CostCore::MonthStep PricedSinWindow::Step()
{
    // The lambda captures this, so the step it returns is only valid while the window exists. The
    // core calls it to get a month's row for the inputs, the two month values and the period.
    return [this](const PricedPeriod &in, double m, double n, qint16 period) { return MonthRowFor(in, m, n, period); };
}

double PricedSinWindow::PricedCostInPeriod(bool future, qint16 period)
{
    return CostCore::CostInPeriod(ReadPeriodInputs(future, period), Step(), period);
}

// Both the stored stop date and the requested date are counted in months from the period's start.
double PricedSinWindow::PricedCumulativeCostInPeriod(bool future, const QString &StartingCost, qint16 period,
                                                     const QString &CalculateToDate)
{
    const PricedPeriod in = ReadPeriodInputs(future, period);
    const qint16 n = MonthsInclusive(in.StartDate, in.StopDate);
    const qint16 k = MonthsInclusive(in.StartDate, CalculateToDate);
    // A date past the stop date or before the start date only raises a warning. The calculation
    // still runs with k as it stands, and k equal to n passes without a warning.
    if (k > n)
        Platform::MsgBox(QStringLiteral("Warning, Date out of Range\r\nDate Beyond End Date1"), QString(), this);
    if (k < 0)
        Platform::MsgBox(QStringLiteral("Warning, Date out of Range\r\nDate Before Start Date1"), QString(), this);
    // The starting amount is parsed from its text first and then carried through k months of the
    // period.
    return CostCore::CarriedThroughPeriod(CostCore::StartingAmount(StartingCost), in, Step(), period, k);
}

double PricedSinWindow::PricedCumulativeCostBetweenPeriod(bool future, const QString &StartingCost, qint16 period,
                                                          const QString &StartDate, const QString &StopDate)
{
    // Two is subtracted so that both end months, which belong to the neighbouring periods, are
    // left out. Months next to each other therefore give 0.
    const int monthsBetween = MonthsInclusive(StartDate, StopDate) - 2;
    // Nothing is spent between periods; the amount only grows at the period's growth factor.
    return CostCore::Grown(CostCore::StartingAmount(StartingCost), ReadPeriodInputs(future, period).Growth(),
                           monthsBetween);
}

// Each Future/Past pair below only sets the tab flag before handing on.
double PricedSinWindow::CostInPeriodFuture(qint16 PeriodFuture)
{
    return PricedCostInPeriod(true, PeriodFuture);
}

double PricedSinWindow::CostInPeriodPast(qint16 PeriodPast)
{
    return PricedCostInPeriod(false, PeriodPast);
}

double PricedSinWindow::CumulativeCostInPeriodFuture(const QString &StartingCost, qint16 PeriodFuture,
                                                     const QString &CalculateToDate)
{
    return PricedCumulativeCostInPeriod(true, StartingCost, PeriodFuture, CalculateToDate);
}

double PricedSinWindow::CumulativeCostInPeriodPast(const QString &StartingCost, qint16 PeriodPast,
                                                   const QString &CalculateToDate)
{
    return PricedCumulativeCostInPeriod(false, StartingCost, PeriodPast, CalculateToDate);
}

double PricedSinWindow::CumulativeCostBetweenPeriodFuture(const QString &StartingCost, qint16 PeriodFuture,
                                                          const QString &StartDateFut, const QString &StopDateFut)
{
    return PricedCumulativeCostBetweenPeriod(true, StartingCost, PeriodFuture, StartDateFut, StopDateFut);
}

double PricedSinWindow::CumulativeCostBetweenPeriodPast(const QString &StartingCost, qint16 PeriodPast,
                                                        const QString &StartDatePast, const QString &StopDatePast)
{
    return PricedCumulativeCostBetweenPeriod(false, StartingCost, PeriodPast, StartDatePast, StopDatePast);
}

double PricedSinWindow::CostAfterLastPeriod(const QString &StartingCost, double InterestRate,
                                            const QString &StartDatePast, const QString &StopDatePast)
{
    const int monthsBetween = MonthsInclusive(StartDatePast, StopDatePast) - 2;
    // The yearly percentage becomes a monthly factor: an InterestRate of 6 gives 1 + 6/1200 =
    // 1.005 per month. No inflation rate enters this calculation.
    return CostCore::Grown(CostCore::StartingAmount(StartingCost), 1 + InterestRate / 1200, monthsBetween);
}

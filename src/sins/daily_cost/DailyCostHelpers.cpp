/*
 * Helpers shared by daily-cost windows: a money list, a header variant, a period's cost, and two
 * setup steps for the tab control and the on/off frames.
 */
#include "sins/daily_cost/DailyCostHelpers.h"

#include <cmath>

#include <QSignalBlocker>

#include "platform/NumberParse.h"

const std::vector<DailyAmountRun> &DailyAmountsTo500()
{
    // Each run gives Step times k for k from First to Last. {1,0,50} gives 0..50 (51 amounts) and
    // {5,11,100} gives 55..500 (90 amounts), 141 in all.
    static const std::vector<DailyAmountRun> runs = {{1, 0, 50}, {5, 11, 100}};
    return runs;
}

std::array<DailyHeaderLine, 5> DailyCostHeaderShifted(const DailyHeaderCell &line1Cell4,
                                                      const DailyHeaderCell &line1Cell5,
                                                      const DailyHeaderCell &line1Cell6,
                                                      const DailyHeaderCell &line2Cell7,
                                                      const DailyHeaderCell &line2Cell8)
{
    std::array<DailyHeaderLine, 5> header =
        DailyCostHeader(line1Cell4, line1Cell5, line1Cell6, line2Cell7, line2Cell8);
    for (int line : {3, 4})
        header[line].insert(header[line].begin() + 4, DailyHeaderCell{QString(), 0});
    return header;
}

double TotalCostInPeriod(DailyCostSinWindow &w, bool future, double MIP, double NMP, qint16 period)
{
    // Whole months, as a 16-bit month count holds them.
    const double months = std::min(std::nearbyint(MIP), 32767.0);
    return CostCore::CarriedThroughMonths(0, w.ReadPeriodInputs(future, period), w.Step(), period,
                                        int(std::max(months, 0.0)), NMP);
}

void ShowDesignTab(SinWindow &w, int tab)
{
    // The tab control's signals are blocked for this scope, so the switch does not run the
    // tab-change handlers.
    const QSignalBlocker quiet(w.SSTab_PastFutureSwitch);
    w.SSTab_PastFutureSwitch->SetTab(tab);
}

void NameEnableDisableFrames(SinWindow &w, const QString &prefix)
{
    w.tabPast.frmEnableDisable->setObjectName(prefix + QStringLiteral("Past"));
    w.tabFut.frmEnableDisable->setObjectName(prefix + QStringLiteral("Fut"));
}

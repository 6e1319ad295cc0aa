// The calculation core on its own: no window is made. A period's stored
// inputs give its month rows and running totals; the figures the result
// boxes show (cost, cumulative cost) and those the reports list month by
// month come from the same walk, and the tab walk hands amounts on as the
// rounded texts a box shows.
#include <QtTest>

#include "engine/CostCore.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/MonthLabels.h"
#include "shared/MonthRows.h"
#include "shared/SharedState.h"

using namespace ZoS_General;
using namespace CostCore;

namespace {

PeriodInputs Inputs(const QString &start, const QString &stop, double count, bool firstUnit, double initial,
                    double final, double yearly, double net, bool percent = true)
{
    PeriodInputs in;
    in.StartDate = start;
    in.StopDate = stop;
    in.Count = count;
    in.FirstUnit = firstUnit;
    in.InitialCost = initial;
    in.FinalCost = final;
    in.YearlyRate = yearly;
    in.NetRate = net;
    in.PercentMode = percent;
    return in;
}

// A cost model with round figures that logs how amounts are handed on.
class FakeCosts : public TabCosts {
public:
    std::array<double, 5> Costs{0, 1000.4, 1000.4, 500.2, 250};
    QStringList Log;
    double CostInPeriod(bool, qint16 k) override
    {
        Log << QStringLiteral("cost %1").arg(k);
        return Costs[k];
    }
    double CumulativeCostInPeriod(bool, const QString &start, qint16 k, const QString &) override
    {
        Log << QStringLiteral("in %1 from %2").arg(k).arg(start);
        return StartingAmount(start) + Costs[k];
    }
    double CumulativeCostBetweenPeriod(bool, const QString &start, qint16 k, const QString &, const QString &) override
    {
        Log << QStringLiteral("gap %1 from %2").arg(k).arg(start);
        return StartingAmount(start) + 0.7;
    }
};

} // namespace

class TestCostCore : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ResetSharedState();
        DollarMode = true;
    }

    void familySteps_data();
    void familySteps();
    void boxesAndReportsAgree_data();
    void boxesAndReportsAgree();
    void storedPeriodReadsItsOwnUnit();
    void stretchGrowsOnlyTheTotalWithInterest();
    void tabWalkHandsOnRoundedTexts();
    void tabWalkSkipsSwitchedOffAndUnsetPeriods();
    void futureChainCountsIncludedPeriodsOnly();
};

// ---------------------------------------------------------------- month steps

void TestCostCore::familySteps_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("firstUnit");
    QTest::addColumn<double>("count");
    QTest::addColumn<QString>("costCell");
    // 0 smoking, 1 unit-priced, 2 net-cost, 3 daily-cost; $5 (net: $5 less $1) a unit, no yearly rise.
    QTest::newRow("smoking, a pack a day") << 0 << true << 1.0 << QStringLiteral("$152.10");
    QTest::newRow("smoking, 20 cigarettes a day") << 0 << false << 20.0 << QStringLiteral("$152.10");
    QTest::newRow("drinking, two a day") << 1 << true << 2.0 << QStringLiteral("$304.20");
    QTest::newRow("drinking, 30.42 a month") << 1 << false << 30.42 << QStringLiteral("$152.10");
    QTest::newRow("coffee, one a day") << 2 << true << 1.0 << QStringLiteral("$121.68");
    QTest::newRow("gambling, $5 a day") << 3 << true << 5.0 << QStringLiteral("$152.10");
    QTest::newRow("gambling, $152.10 a month") << 3 << false << 152.1 << QStringLiteral("$152.10");
}

void TestCostCore::familySteps()
{
    QFETCH(int, family);
    QFETCH(bool, firstUnit);
    QFETCH(double, count);
    QFETCH(QString, costCell);
    const PeriodInputs in = Inputs(QStringLiteral("Jan - 2005"), QStringLiteral("Dec - 2005"), count, firstUnit, 5,
                                   family == 2 ? 1 : 5, 0, 0);
    MonthRow row;
    switch (family) {
    case 0: row = SmokingMonth(in, 1, 12, 1); break;
    case 1: row = UnitPricedMonth(ParametersForMonthDrinking, in, 1, 12, 1); break;
    case 2: row = NetCostMonth(ParametersForMonthCoffeeing, in, 1, 12, 1); break;
    default: row = DailyCostMonth(ParametersForMonthGambling, in, 1, 12, 1); break;
    }
    QCOMPARE(row(1, 2), costCell);
    QCOMPARE(MonthCost(row), Platform::ToNumber(costCell));
}

// ---------------------------------------------------------------- one walk for boxes and reports

void TestCostCore::boxesAndReportsAgree_data()
{
    QTest::addColumn<double>("yearly");
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("stop");
    QTest::newRow("flat, no interest") << 0.0 << 0.0 << QStringLiteral("Feb - 2005");
    QTest::newRow("rising price, 12% net") << 0.10 << 0.12 << QStringLiteral("Dec - 2007");
    QTest::newRow("negative net rate") << 0.04 << -0.02 << QStringLiteral("Jun - 2006");
}

void TestCostCore::boxesAndReportsAgree()
{
    QFETCH(double, yearly);
    QFETCH(double, net);
    QFETCH(QString, stop);
    const PeriodInputs in = Inputs(QStringLiteral("Jan - 2005"), stop, 10, true, 0, 0, yearly, net);
    const MonthStep step = [](const PeriodInputs &p, double m, double n, qint16 k) {
        return DailyCostMonth(ParametersForMonthGambling, p, m, n, k);
    };
    RunningTotals totals{100, 200};
    const std::vector<PeriodMonth> months = PeriodMonths(in, step, 2, 7, totals);
    const int n = MonthsInclusive(in.StartDate, in.StopDate);
    QCOMPARE(int(months.size()), n);
    QCOMPARE(months.front().Index, 8);
    QCOMPARE(months.front().Label, QStringLiteral("Jan - 2005"));
    QCOMPARE(months.back().Label, stop);
    // What the result box shows is what the report's last month carries.
    QCOMPARE(totals.OutOfPocket, 100 + CostInPeriod(in, step, 2));
    QCOMPARE(totals.WithInterest, CarriedThroughPeriod(200, in, step, 2, n));
    QCOMPARE(months.back().After.WithInterest, totals.WithInterest);
    // Each month's cost with interest is the growth of the total with interest less the month before's total.
    double before = 200;
    for (const PeriodMonth &m : months) {
        QVERIFY(qAbs(m.CostWithInterest - (m.After.WithInterest - before)) < 1e-6);
        before = m.After.WithInterest;
    }
}

void TestCostCore::storedPeriodReadsItsOwnUnit()
{
    const qint16 t = 4;
    PeriodStartDate[2][t] = QStringLiteral("Mar - 2001");
    PeriodStopDate[2][t] = QStringLiteral("Apr - 2002");
    PeriodPercentIncrease[2][t] = QStringLiteral("4%");
    PeriodInterestRate[2][t] = QStringLiteral("5%");
    PeriodInflationRate[2][t] = QStringLiteral("3%");
    SinParameters[t].Index[2] = 9;   // past the end of the second unit's list
    SinParameters[t].Mode[2] = false;
    SinParameters[t].InitialCost[2] = QStringLiteral("$1.50");
    SinParameters[t].FinalCost[2] = QString(EuroSign) + QStringLiteral("2.25");
    SinParameters[t].PercentIncreaseMode[2] = false;
    const std::array<QStringList, 2> lists = {QStringList{"1", "2", "3"}, QStringList{"30", "60"}};

    const PeriodInputs in = StoredPeriod(t, 2, lists);
    QCOMPARE(in.StartDate, QStringLiteral("Mar - 2001"));
    QCOMPARE(in.StopDate, QStringLiteral("Apr - 2002"));
    QCOMPARE(in.Count, 60.0);
    QVERIFY(!in.FirstUnit);
    QCOMPARE(in.InitialCost, 1.5);
    QCOMPARE(in.FinalCost, 2.25);
    QVERIFY(!in.PercentMode);
    QCOMPARE(in.YearlyRate, 0.04);
    QVERIFY(qAbs(in.NetRate - 0.02) < 1e-15);
    QCOMPARE(CountPerDay(in), 60 / DaysPerMonth);
}

void TestCostCore::stretchGrowsOnlyTheTotalWithInterest()
{
    RunningTotals totals{50, 1000};
    // A gap from Nov 2008 to Mar 2009 holds Dec, Jan and Feb.
    const std::vector<StretchMonth> months =
        StretchMonths(0.12, QStringLiteral("Nov - 2008"), true, 3, 10, totals);
    QCOMPARE(int(months.size()), 3);
    QCOMPARE(months[0].Label, QStringLiteral("Dec - 2008"));
    QCOMPARE(months[1].Label, QStringLiteral("Jan - 2009"));
    QCOMPARE(months[2].Index, 13);
    QCOMPARE(months[0].Interest, 10.0);
    QCOMPARE(totals.OutOfPocket, 50.0);
    QCOMPARE(totals.WithInterest, Grown(1000, 1.01, 3));
    QVERIFY(qAbs(totals.WithInterest - 1030.301) < 1e-9);
    // The months between two periods grow at the same rate.
    QCOMPARE(StretchMonths(0.12, QStringLiteral("Nov - 2008"), false, 0, 0, totals).size(), size_t(0));
}

// ---------------------------------------------------------------- a tab

void TestCostCore::tabWalkHandsOnRoundedTexts()
{
    const qint16 t = 2;
    for (int k = 1; k <= 3; ++k) {
        PeriodSet[k][t] = true;
        PeriodIncluded[k][t] = true;
        PeriodStopDate[k][t] = QStringLiteral("Jan - 2010");
        PeriodStartDate[k][t] = QStringLiteral("Jan - 2010");
    }
    FakeCosts costs;
    const TabResults r = WalkTab(costs, true, t);
    // The total adds what the boxes show: 1,000 + 1,000 + 500, not 2,501.
    QCOMPARE(r.Total, 2500.0);
    QCOMPARE(Shown(r.Cost[1]), QStringLiteral("$1,000"));
    // Each period starts from the box text of the one before it, carried
    // across the gap and shown again.
    QCOMPARE(costs.Log, (QStringList{"cost 1", "cost 2", "cost 3", "in 1 from 0", "gap 1 from $1,000",
                                     "in 2 from $1,001", "gap 2 from $2,001", "in 3 from $2,002"}));
    QCOMPARE(Shown(r.Cumulative[3]), QStringLiteral("$2,502"));
    QVERIFY(!r.Set[4] && r.Cost[4] == 0 && r.Cumulative[4] == 0);
}

void TestCostCore::tabWalkSkipsSwitchedOffAndUnsetPeriods()
{
    const qint16 t = 5;
    for (int k = 1; k <= 3; ++k) {
        PeriodSet[k][t] = true;
        PeriodIncluded[k][t] = k != 2;
    }
    FakeCosts costs;
    const TabResults r = WalkTab(costs, false, t);
    QCOMPARE(r.Total, 1500.0);
    QVERIFY(r.Included[1] && !r.Included[2] && r.Included[3] && !r.Included[4]);
    // The switched-off period still has its own figures; the chain passes it by.
    QCOMPARE(Shown(r.Cost[2]), QStringLiteral("$1,000"));
    QVERIFY(costs.Log.contains(QStringLiteral("gap 1 from $1,000")));
    QVERIFY(costs.Log.contains(QStringLiteral("in 3 from $1,001")));
    QVERIFY(costs.Log.filter(QStringLiteral(" 4")).isEmpty());

    // Nothing set: nothing is asked for.
    FakeCosts none;
    const TabResults empty = WalkTab(none, false, 6);
    QVERIFY(none.Log.isEmpty());
    QCOMPARE(empty.Total, 0.0);
}

void TestCostCore::futureChainCountsIncludedPeriodsOnly()
{
    const qint16 t = 2;
    FakeCosts costs;
    QCOMPARE(FutureChain(costs, t, QStringLiteral("12.4")), QString());
    PeriodSet[2][t] = PeriodIncluded[2][t] = true;
    PeriodSet[3][t] = PeriodIncluded[3][t] = true;
    PeriodSet[1][t] = true;   // set, switched off
    // Period 2 starts from the starting amount shown, period 3 from period 2's box across the gap.
    QCOMPARE(FutureChain(costs, t, QStringLiteral("12.4")), QStringLiteral("$1,513"));
    QCOMPARE(costs.Log, (QStringList{"in 2 from $12", "gap 2 from $1,012", "in 3 from $1,013"}));
}

QTEST_GUILESS_MAIN(TestCostCore)
#include "tst_costcore.moc"

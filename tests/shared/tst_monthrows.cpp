/*
 * Checks the shared per-month price helpers and the row builders that give one month's quantity,
 * price and cost cells for each sin. A builder returns a MonthRow whose row 1 holds the formatted
 * cells, while row 0 and unused columns stay empty, as VerifyEmptyCells checks in every case.
 * Prices either compound a yearly rate one month at a time or move on a straight line from the
 * initial to the final price. The expected monthly costs use 30.42 days. The daily-cost sins share
 * one signature, so one table drives all their cases.
 */
#include "shared/ZoS_General.h"

#include <QtTest>

#include <cstring>

using namespace ZoS_General;

namespace {

using UnitPricedRowFn = MonthRow (*)(bool, double, double, double, double, double, double, bool,
                                     bool, qint16);
using NetCostRowFn = MonthRow (*)(bool, double, double, double, double, double, double, bool,
                                  bool, qint16, double);
using DailyCostRowFn = MonthRow (*)(bool, double, double, double, double, bool, qint16);
using DailyCostFn = double (*)(bool, double);

// Pairs each daily-cost sin's row builder with its monthly-cost function; the name only prefixes
// data-row tags so that they stay unique.
const struct {
    const char *name;
    DailyCostRowFn row;
    DailyCostFn monthly;
} DailyCostSins[] = {
    {"Gambling", ParametersForMonthGambling, MonthlyCostGambling},
    {"Jailing", ParametersForMonthJailing, MonthlyCostJailing},
    {"Drugging", ParametersForMonthDrugging, MonthlyCostDrugging},
    {"Slothing", ParametersForMonthSlothing, MonthlyCostSlothing},
    {"Tobaccoing", ParametersForMonthTobaccoing, MonthlyCostTobaccoing},
    {"Interring", ParametersForMonthInterring, MonthlyCostInterring},
    {"Shopping", ParametersForMonthShopping, MonthlyCostShopping},
};

// Row 0 and the cells a row does not fill stay empty.
void VerifyEmptyCells(const MonthRow &row, int usedColumns)
{
    // Six columns are checked. Column 3 must be empty even in rows that use six columns, so the
    // net-cost rows fill columns 0 to 2 and 4 to 5.
    for (int c = 0; c < 6; ++c) {
        QVERIFY2(row(0, c).isEmpty(), qPrintable(QString("cell (0, %1)").arg(c)));
        if (c == 3 || c >= usedColumns)
            QVERIFY2(row(1, c).isEmpty(), qPrintable(QString("cell (1, %1)").arg(c)));
    }
}

} // namespace

class TestMonthRows : public QObject {
    Q_OBJECT
private slots:
    void compoundCost_data();
    void compoundCost();
    void compoundCostInAnyOrder();
    void linearCost_data();
    void linearCost();
    void helpers();
    void smokingRow_data();
    void smokingRow();
    void unitPricedRow_data();
    void unitPricedRow();
    void netCostRow_data();
    void netCostRow();
    void dailyCostRow_data();
    void dailyCostRow();
};

// The result is cost × (1 + rate / 12)^n: 5 × 1.01 = 5.05 and 5 × 1.01¹² = 5.634. Positions below
// 1 count as month 1, and a half rounds to the even month. So 2.5 gives 5 × 1.01² = 5.1005, and
// 3.5 gives 5 × 1.01⁴ = 5.20302005.
void TestMonthRows::compoundCost_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");
    QTest::newRow("first month carries one step") << 5.0 << 1.0 << 0.12 << 5.05;
    QTest::newRow("a year") << 5.0 << 12.0 << 0.12 << 5.634125150659849;
    QTest::newRow("position 0 as month 1") << 5.0 << 0.0 << 0.12 << 5.05;
    QTest::newRow("negative as month 1") << 5.0 << -3.0 << 0.12 << 5.05;
    QTest::newRow("2.5 rounds to 2") << 5.0 << 2.5 << 0.12 << 5.1005;
    QTest::newRow("3.5 rounds to 4") << 5.0 << 3.5 << 0.12 << 5.20302005;
    QTest::newRow("no rate") << 100.0 << 12.0 << 0.0 << 100.0;
}

void TestMonthRows::compoundCost()
{
    QFETCH(double, cost);
    QFETCH(double, month);
    QFETCH(double, rate);
    QFETCH(double, expected);
    QVERIFY(qAbs(CompoundCost(cost, month, rate) - expected) < 1e-12);
}

// The cost of month n is the same whichever months were priced before it,
// bit for bit: the product of n steps taken one month at a time.
void TestMonthRows::compoundCostInAnyOrder()
{
    auto stepByStep = [](double cost, int months, double rate) {
        const double factor = rate / 12.0 + 1.0;
        double value = factor * cost;
        for (int i = 1; i < months; ++i)
            value = factor * value;
        return value;
    };
    struct Call {
        double cost;
        int month;
        double rate;
    };
    // The list mixes months out of order, repeated months with a new cost or rate, signed zeros
    // and long runs. Any result that depended on earlier calls or on a different order of
    // multiplication would show.
    const Call calls[] = {{5.0, 1, 0.1},  {5.0, 2, 0.1},  {5.0, 3, 0.1},  {5.0, 40, 0.1}, {5.0, 12, 0.1},
                          {5.0, 13, 0.1}, {7.5, 13, 0.1}, {5.0, 14, 0.1}, {5.0, 14, 0.2}, {5.0, 15, 0.2},
                          {-0.0, 3, 0.1}, {0.0, 4, 0.1},  {5.0, 300, 0.07}, {5.0, 301, 0.07}};
    for (const Call &c : calls) {
        const double got = CompoundCost(c.cost, c.month, c.rate);
        const double want = stepByStep(c.cost, c.month, c.rate);
        // memcmp compares bits, so −0.0 must come out as −0.0 and no last-bit rounding difference
        // passes.
        QVERIFY2(std::memcmp(&got, &want, sizeof got) == 0,
                 qPrintable(QStringLiteral("cost %1, month %2").arg(c.cost).arg(c.month)));
    }
}

// The price is initial + (final − initial) × month / months, so month 1 of four gives 4 + 2 × 1/4
// = 4.5. A month past the period keeps climbing (4 + 2 × 16/8 = 8), and zero months gives the
// final price without dividing.
void TestMonthRows::linearCost_data()
{
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("final");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("months");
    QTest::addColumn<double>("expected");
    QTest::newRow("one-month period has the final price") << 5.0 << 6.0 << 1.0 << 1.0 << 6.0;
    QTest::newRow("half way") << 4.0 << 6.0 << 6.0 << 12.0 << 5.0;
    QTest::newRow("first month one step up") << 4.0 << 6.0 << 1.0 << 4.0 << 4.5;
    QTest::newRow("beyond the period") << 4.0 << 6.0 << 16.0 << 8.0 << 8.0;
    QTest::newRow("no months, no division") << 4.0 << 6.0 << 1.0 << 0.0 << 6.0;
}

void TestMonthRows::linearCost()
{
    QFETCH(double, initial);
    QFETCH(double, final);
    QFETCH(double, month);
    QFETCH(double, months);
    QFETCH(double, expected);
    QCOMPARE(LinearCost(initial, final, month, months), expected);
}

// PacksFromDaily passes packs through in packs mode and otherwise divides cigarettes by 20. Each
// monthly cost is price × quantity × 30.42, so 3 × 6 × 30.42 = 547.56 and 2 × 1 × 30.42 = 60.84.
void TestMonthRows::helpers()
{
    QCOMPARE(PacksFromDaily(true, 2.0), 2.0);
    QCOMPARE(PacksFromDaily(false, 30.0), 1.5);
    QVERIFY(qAbs(MonthlyCostSmoking(5.0, 1.0) - 152.1) < 1e-9);
    QVERIFY(qAbs(MonthlyCostDrinking(true, 3.0, 6.0) - 547.56) < 1e-9);
    QVERIFY(qAbs(MonthlyCostSoliciting(false, 3.0, 6.0) - 547.56) < 1e-9);
    QVERIFY(qAbs(MonthlyCostCoffeeing(true, 2.0, 1.0) - 60.84) < 1e-9);
    QVERIFY(qAbs(MonthlyCostWatering(true, 2.0, 1.0) - 60.84) < 1e-9);
}

// Quantities below one print with no leading zero (.05, .00).
void TestMonthRows::smokingRow_data()
{
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("months");
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("final");
    QTest::addColumn<double>("perDay");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("packsMode");
    QTest::addColumn<bool>("percentMode");
    QTest::addColumn<double>("packs");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("cost");

    // 5.00 x 1 x 30.42 = 152.10
    QTest::newRow("20 cigarettes are a pack")
        << 1.0 << 12.0 << 5.0 << 5.0 << 20.0 << 0.0 << false << true
        << 1.0 << "1.00" << "$5.00" << "$152.10";
    // 5.00 x 0.05 x 30.42 = 7.605, half a cent up
    QTest::newRow("one cigarette")
        << 1.0 << 12.0 << 5.0 << 5.0 << 1.0 << 0.0 << false << true
        << 0.05 << ".05" << "$5.00" << "$7.61";
    // 5 x 1.01 = 5.05; x 30.42 = 153.621
    QTest::newRow("yearly rate, month 1")
        << 1.0 << 12.0 << 5.0 << 5.0 << 1.0 << 0.12 << true << true
        << 1.0 << "1.00" << "$5.05" << "$153.62";
    // 5 x 1.01^12 = 5.634125...; x 2 x 30.42 = 342.780...
    QTest::newRow("yearly rate, month 12, two packs")
        << 12.0 << 12.0 << 5.0 << 5.0 << 2.0 << 0.12 << true << true
        << 2.0 << "2.00" << "$5.63" << "$342.78";
    // linear, one-month period: the final price
    QTest::newRow("linear, one month")
        << 1.0 << 1.0 << 5.0 << 6.0 << 1.0 << 0.0 << true << false
        << 1.0 << "1.00" << "$6.00" << "$182.52";
    // 4 + 2 x 6/12 = 5; 5 x 0.5 x 30.42 = 76.05
    QTest::newRow("linear, half way, half a pack")
        << 6.0 << 12.0 << 4.0 << 6.0 << 10.0 << 0.0 << false << false
        << 0.5 << ".50" << "$5.00" << "$76.05";
    // 1.00 x 0.0001 x 30.42 = 0.003042: below half a cent
    QTest::newRow("cost below half a cent")
        << 1.0 << 1.0 << 1.0 << 1.0 << 0.0001 << 0.0 << true << true
        << 0.0001 << ".00" << "$1.00" << "$0.00";
}

void TestMonthRows::smokingRow()
{
    QFETCH(double, month);
    QFETCH(double, months);
    QFETCH(double, initial);
    QFETCH(double, final);
    QFETCH(double, perDay);
    QFETCH(double, rate);
    QFETCH(bool, packsMode);
    QFETCH(bool, percentMode);
    QFETCH(double, packs);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, cost);

    const MonthRow row = ParametersForMonthSmoking(month, months, initial, final, perDay, rate,
                                                   packsMode, percentMode, 1);
    QCOMPARE(perDay, packs); // the caller's quantity now holds packs per day
    QCOMPARE(row(1, 0), quantity);
    QCOMPARE(row(1, 1), price);
    QCOMPARE(row(1, 2), cost);
    // Smoking fills only columns 0 to 2, so column 3 and beyond stay empty.
    VerifyEmptyCells(row, 4);
}

void TestMonthRows::unitPricedRow_data()
{
    QTest::addColumn<bool>("soliciting");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("initial");
    QTest::addColumn<double>("final");
    QTest::addColumn<double>("perDay");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("percentMode");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("cost");

    // Each case runs for both sins, and the two builders are expected to agree cell for cell.
    for (bool soliciting : {false, true}) {
        const QByteArray sin = soliciting ? "soliciting: " : "drinking: ";
        // 3.00 x 6 x 30.42 = 547.56
        QTest::newRow(sin + "six a day at 3.00")
            << soliciting << 1.0 << 3.0 << 3.0 << 6.0 << 0.0 << true << "6.00" << "$3.00" << "$547.56";
        // 2 + 2 x 6/12 = 3; 3 x 1 x 30.42 = 91.26
        QTest::newRow(sin + "linear half way")
            << soliciting << 6.0 << 2.0 << 4.0 << 1.0 << 0.0 << false << "1.00" << "$3.00" << "$91.26";
        // 2 x 1.01 = 2.02; x 30.42 = 61.4484
        QTest::newRow(sin + "percent month 1")
            << soliciting << 1.0 << 2.0 << 9.0 << 1.0 << 0.12 << true << "1.00" << "$2.02" << "$61.45";
    }
}

void TestMonthRows::unitPricedRow()
{
    QFETCH(bool, soliciting);
    QFETCH(double, month);
    QFETCH(double, initial);
    QFETCH(double, final);
    QFETCH(double, perDay);
    QFETCH(double, rate);
    QFETCH(bool, percentMode);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, cost);

    const UnitPricedRowFn rowOf = soliciting ? ParametersForMonthSoliciting : ParametersForMonthDrinking;
    const double perDayBefore = perDay;
    // Unlike smoking, these builders leave the caller's quantity untouched, as the next check
    // confirms.
    const MonthRow row = rowOf(true, month, 12.0, initial, final, perDay, rate, false, percentMode, 2);
    QCOMPARE(perDay, perDayBefore);
    QCOMPARE(row(1, 0), quantity);
    QCOMPARE(row(1, 1), price);
    QCOMPARE(row(1, 2), cost);
    VerifyEmptyCells(row, 4);
}

// Both the gross and the reasonable price compound. Column 5 holds their difference, and the cost
// is that difference × quantity × 30.42, so a reasonable price above the gross one gives a
// negative cost.
void TestMonthRows::netCostRow_data()
{
    QTest::addColumn<bool>("watering");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("reasonable");
    QTest::addColumn<double>("perDay");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QStringList>("cells"); // (1,0), (1,1), (1,2), (1,4), (1,5)

    for (bool watering : {false, true}) {
        const QByteArray sin = watering ? "watering: " : "coffeeing: ";
        // 3.03 - 1.01 = 2.02; 2.02 x 2 x 30.42 = 122.8968
        QTest::newRow(sin + "both prices rise in month 1")
            << watering << 3.0 << 1.0 << 2.0 << 0.12
            << QStringList{"2.00", "$3.03", "$122.90", "$1.01", "$2.02"};
        // 1 - 3 = -2; -2 x 1 x 30.42 = -60.84
        QTest::newRow(sin + "reasonable above gross")
            << watering << 1.0 << 3.0 << 1.0 << 0.0
            << QStringList{"1.00", "$1.00", "-$60.84", "$3.00", "-$2.00"};
    }
}

void TestMonthRows::netCostRow()
{
    QFETCH(bool, watering);
    QFETCH(double, gross);
    QFETCH(double, reasonable);
    QFETCH(double, perDay);
    QFETCH(double, rate);
    QFETCH(QStringList, cells);

    const NetCostRowFn rowOf = watering ? ParametersForMonthWatering : ParametersForMonthCoffeeing;
    // The final price and the price-model flag play no part: prices always compound.
    const MonthRow row = rowOf(false, 1.0, 12.0, gross, 99.0, perDay, rate, true, false, 3, reasonable);
    QCOMPARE(row(1, 0), cells[0]);
    QCOMPARE(row(1, 1), cells[1]);
    QCOMPARE(row(1, 2), cells[2]);
    QCOMPARE(row(1, 4), cells[3]);
    QCOMPARE(row(1, 5), cells[4]);
    VerifyEmptyCells(row, 6);
}

// The quantity cell shows the daily amount as given, and the price cell shows it compounded. At 20
// a day with rate 0.12 in month 1 that gives 20.00, then 20 × 1.01 = $20.20, then × 30.42 =
// $614.48. A monthly 600 turned into 600 / 30.42 a day comes back as $600.00.
void TestMonthRows::dailyCostRow_data()
{
    QTest::addColumn<int>("sin");
    QTest::addColumn<double>("month");
    QTest::addColumn<double>("daily");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QStringList>("cells"); // (1,0), (1,1), (1,2)

    for (int s = 0; s < int(std::size(DailyCostSins)); ++s) {
        const QByteArray sin = QByteArray(DailyCostSins[s].name) + ": ";
        // 20 x 30.42 = 608.40
        QTest::newRow(sin + "20 a day") << s << 1.0 << 20.0 << 0.0
                                        << QStringList{"20.00", "$20.00", "$608.40"};
        // 20 x 1.01 = 20.20; x 30.42 = 614.484
        QTest::newRow(sin + "month 1 carries a step") << s << 1.0 << 20.0 << 0.12
                                                      << QStringList{"20.00", "$20.20", "$614.48"};
        QTest::newRow(sin + "nothing") << s << 5.0 << 0.0 << 0.12
                                       << QStringList{".00", "$0.00", "$0.00"};
        // 600 a month arrives as 600 / 30.42 = 19.7238... a day
        QTest::newRow(sin + "600 a month") << s << 3.0 << 600.0 / 30.42 << 0.0
                                           << QStringList{"19.72", "$19.72", "$600.00"};
    }
}

void TestMonthRows::dailyCostRow()
{
    QFETCH(int, sin);
    QFETCH(double, month);
    QFETCH(double, daily);
    QFETCH(double, rate);
    QFETCH(QStringList, cells);

    const MonthRow row = DailyCostSins[sin].row(true, month, 12.0, daily, rate, false, 4);
    QCOMPARE(row(1, 0), cells[0]);
    QCOMPARE(row(1, 1), cells[1]);
    QCOMPARE(row(1, 2), cells[2]);
    VerifyEmptyCells(row, 4);
    // Every sin in the table prices 20 a day at 608.40 a month.
    QVERIFY(qAbs(DailyCostSins[sin].monthly(true, 20.0) - 608.4) < 1e-9);
}

QTEST_GUILESS_MAIN(TestMonthRows)
#include "tst_monthrows.moc"

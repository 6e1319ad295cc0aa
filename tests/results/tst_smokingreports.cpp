// The smoking window's report texts: parameter blocks, column header, the
// lines of a period's months and of the months between periods.
#include <QtTest>

#include "ReportFixture.h"
#include "platform/Grid.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "shared/ZoS_General.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;
using namespace ReportFixture;

namespace {

// Checks the smoking window's report builders against fixed expectations from ReportFixture.
// Before every test, init resets the shared state, fills the window and zeroes its running totals.
// Document builders return text. Spreadsheet builders append rows to the advanced-results grid and
// return an empty string, so those tests call PrepareGrid first and read the rows back through
// GridRows. In each test every emitted month moves the caller's index on by one, and the window's
// CurrentCumulativeCost fields hold the sums afterwards. Tests on the months between periods write
// that period's rates into the shared rate arrays before calling.
QStringList GridRows()
{
    Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    QStringList rows;
    for (int r = 0; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        // Joining with tabs makes each grid row read like one line of a tab-separated document,
        // without its line break.
        rows << cells.join(u'\t');
    }
    return rows;
}

// An empty grid with the one row the report builders leave for the header.
void PrepareGrid()
{
    Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    grid->SetFixedRows(0);
    // Rows and columns go to zero first so that no cells survive from an earlier test. The one row
    // added after that stands for the header, so a builder's first month lands in row 1, as
    // periodGridRows and GridRows().mid(1) expect.
    grid->SetRows(0);
    grid->SetCols(0);
    grid->SetRows(1);
}

} // namespace

class TestSmokingReports : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void columnHeader();
    void parameterBlocks_data();
    void parameterBlocks();
    void periodDocumentLines_data();
    void periodDocumentLines();
    void periodGridRows();
    void periodNotSet();
    void stretchLines_data();
    void stretchLines();
    void switchedOffPeriodBlocks();
    void adjacentPeriodsHaveNoGap();
    void euroMode();

private:
    // The window under test, taken afresh from frmZoS1 in init; it is destroyed with the other sin
    // windows in cleanupTestCase.
    SmokingWindow *w = nullptr;
};

// Runs before each test. The window's month index and running totals are zeroed after Fill so that
// each test's expected counts and sums start from nothing.
void TestSmokingReports::init()
{
    ResetSharedState();
    DollarMode = true;
    CurrentSinName = QStringLiteral("Smoking");
    w = frmZoS1();
    Fill(w);
    w->CurrentIndexSub = 0;
    w->CurrentCumulativeCost = 0;
    w->CurrentCumulativeCostWithInterest = 0;
}

// Runs once after the last test, so the shared windows live across all tests and init only resets
// their state.
void TestSmokingReports::cleanupTestCase()
{
    DestroyAdvResultsWindows();
    DestroyAllSinWindows();
}

void TestSmokingReports::columnHeader()
{
    // Without the header flag the builder yields nothing; with it the text must match the
    // fixture's Header and end in a blank line.
    QCOMPARE(w->CsvText(false), QString());
    const QString header = w->CsvText(true);
    QCOMPARE(header, Header);
    QVERIFY(header.startsWith(QStringLiteral("Index\tPeriod")));
    QVERIFY(header.endsWith(QStringLiteral("\r\n\r\n")));
    const QStringList lines = header.split(QStringLiteral("\r\n"));
    // Tab counts per header line: the first three lines hold nine cells each and the next two hold
    // ten.
    const int tabs[] = {8, 8, 8, 9, 9};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(lines[i].count(u'\t'), tabs[i]);
}

// A period that is set but switched off and a period never set both give an empty block, so the
// empty expectation cannot tell them apart.
void TestSmokingReports::parameterBlocks_data()
{
    QTest::addColumn<bool>("future");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("expected");
    QTest::newRow("past 1, initial and final price") << false << 1 << PastBlock1;
    QTest::newRow("past 2, set but switched off") << false << 2 << QString();
    QTest::newRow("past 3, yearly percentage, cigarettes") << false << 3 << PastBlock3;
    QTest::newRow("past 4, not set") << false << 4 << QString();
    QTest::newRow("future 1") << true << 1 << FutureBlock1;
    QTest::newRow("future 2, not set") << true << 2 << QString();
}

void TestSmokingReports::parameterBlocks()
{
    QFETCH(bool, future);
    QFETCH(int, period);
    QFETCH(QString, expected);
    const QString block = future ? w->ParametersInPeriodDocFuture(qint16(period))
                                 : w->ParametersInPeriodDocPast(qint16(period));
    QCOMPARE(block, expected);
}

void TestSmokingReports::periodDocumentLines_data()
{
    QTest::addColumn<bool>("textType");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tab-separated") << false << PastRows12;
    // One pack a day at $5.00 over 30.42 days costs 152.10 each month. With interest that is
    // 152.10 × 1.01 = 153.62 in month 1 and 152.10 × 1.01² = 155.16 in month 2. The cumulative
    // lines round to whole dollars: 152 then 304, and 153.62 + 155.16 = 308.78 shows as 309.
    QTest::newRow("descriptive") << true
        << QStringLiteral(
               " Month Number 1: Smoking Results for the Beginning to End of Jan - 2009 of Period 1\r\n"
               " Period 1: Jan - 2009 to Feb - 2009\r\n"
               " Packs Smoked Per Day: 1.00        \r\n"
               " Cost of a Pack of Cigarettes: $5.00           \r\n"
               " Out of Pocket Monthly Cost of Cigarettes: $152.10       \r\n"
               " Monthly Cost of Cigarettes Including Interest for Month: $153.62       \r\n"
               " Cumulative Cost of Cigarettes Thru Month: $152          \r\n"
               " Cumulative Cost of Cigarettes Thru Month with Interest: $154          \r\n")
               + Rule
               + QStringLiteral(
                   " Month Number 2: Smoking Results for the Beginning to End of Feb - 2009 of Period 1\r\n"
                   " Period 1: Jan - 2009 to Feb - 2009\r\n"
                   " Packs Smoked Per Day: 1.00        \r\n"
                   " Cost of a Pack of Cigarettes: $5.00           \r\n"
                   " Out of Pocket Monthly Cost of Cigarettes: $152.10       \r\n"
                   " Monthly Cost of Cigarettes Including Interest for Month: $155.16       \r\n"
                   " Cumulative Cost of Cigarettes Thru Month: $304          \r\n"
                   " Cumulative Cost of Cigarettes Thru Month with Interest: $309          \r\n")
               + Rule;
}

void TestSmokingReports::periodDocumentLines()
{
    QFETCH(bool, textType);
    QFETCH(QString, expected);
    qint16 index = 0;
    double cum = 0, cumWithInterest = 0;
    QCOMPARE(w->ParametersForMonthInPeriodDocPast(1, textType, index, cum, cumWithInterest), expected);
    QCOMPARE(index, qint16(2));
    // The window carries the unrounded totals on; the parameters stay as passed.
    QCOMPARE(w->CurrentCumulativeCost, 304.2);
    // The sum 152.10 × 1.01 + 152.10 × 1.0201 is not exact in floating point, hence the tolerance.
    QVERIFY(qAbs(w->CurrentCumulativeCostWithInterest - 308.77821) < 1e-9);
    QCOMPARE(cum, 0.0);
    QCOMPARE(cumWithInterest, 0.0);
}

// The grid builder puts period 1's two months below the header row and returns an empty string;
// the index advances as in the document case.
void TestSmokingReports::periodGridRows()
{
    PrepareGrid();
    qint16 index = 0;
    double cum = 0, cumWithInterest = 0;
    QCOMPARE(w->ParametersForMonthInPeriodSpdPast(1, index, cum, cumWithInterest), QString());
    QCOMPARE(index, qint16(2));
    const QStringList rows = GridRows();
    QCOMPARE(rows.size(), 3);                      // the header's row, months 1 and 2
    QCOMPARE(rows[1], PastGridRows[0]);
    QCOMPARE(rows[2], PastGridRows[1]);
    QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->TextMatrix(1, 0), QStringLiteral("1 "));
}

// Period 4 is not set. Every value is made non-zero first, so the checks show that none of the
// three builders touches the index, the window's totals or the grid.
void TestSmokingReports::periodNotSet()
{
    PrepareGrid();
    qint16 index = 7;
    double cum = 10, cumWithInterest = 11;
    w->CurrentCumulativeCost = 20;
    w->CurrentCumulativeCostWithInterest = 21;
    QCOMPARE(w->ParametersForMonthInPeriodDocPast(4, true, index, cum, cumWithInterest), QString());
    QCOMPARE(w->ParametersForMonthInPeriodSpdPast(4, index, cum, cumWithInterest), QString());
    QCOMPARE(w->ParametersForMonthInPeriodDocBetweenPeriodsPast(true, 4, false, index, cum, cumWithInterest,
                                                                 QString(), QString()),
             QString());
    QCOMPARE(index, qint16(7));
    QCOMPARE(w->CurrentCumulativeCost, 20.0);
    QCOMPARE(w->CurrentCumulativeCostWithInterest, 21.0);
    QCOMPARE(GridRows().size(), 1);
}

// Between periods nothing is bought, so the carried total changes only by savings minus inflation.
// Month 13: 1000 × (0.05 − 0.03) / 12 = 1.67. Month 14: 1001.67 × 0.02 / 12 = 1.67, ending at
// 1003.34. Document cells keep cents, while the grid rounds the monthly interest to whole dollars
// ($2).
void TestSmokingReports::stretchLines_data()
{
    QTest::addColumn<QString>("savings");
    QTest::addColumn<QString>("inflation");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<double>("finalWithInterest");
    // 1000 carried over the two months between Dec - 2008 and Mar - 2009.
    QTest::newRow("5% savings, 3% inflation") << "5%" << "3%"
        << QStringLiteral(
               "13 \tN/A \tJan - 2009 \t0.00         \tN/A              \t$0.00            \t$1.67          \t$0             \t$1,002        \r\n"
               "14 \tN/A \tFeb - 2009 \t0.00         \tN/A              \t$0.00            \t$1.67          \t$0             \t$1,003        \r\n")
        << QStringList{
               QStringLiteral("13 \tN/A \tJan - 2009 \t0            \tN/A              \t$0           \t$2          \t$0             \t$1,002        "),
               QStringLiteral("14 \tN/A \tFeb - 2009 \t0            \tN/A              \t$0           \t$2          \t$0             \t$1,003        ")}
        << 1003.336;
    // With the rates reversed the net rate is −2%: 1000 × −0.02 / 12 = −1.67, then 998.33 × −0.02
    // / 12 = −1.66, ending at 996.67.
    QTest::newRow("inflation above savings") << "3%" << "5%"
        << QStringLiteral(
               "13 \tN/A \tJan - 2009 \t0.00         \tN/A              \t$0.00            \t-$1.67         \t$0             \t$998          \r\n"
               "14 \tN/A \tFeb - 2009 \t0.00         \tN/A              \t$0.00            \t-$1.66         \t$0             \t$997          \r\n")
        << QStringList{
               QStringLiteral("13 \tN/A \tJan - 2009 \t0            \tN/A              \t$0           \t-$2         \t$0             \t$998          "),
               QStringLiteral("14 \tN/A \tFeb - 2009 \t0            \tN/A              \t$0           \t-$2         \t$0             \t$997          ")}
        << 996.669;
}

void TestSmokingReports::stretchLines()
{
    QFETCH(QString, savings);
    QFETCH(QString, inflation);
    QFETCH(QString, document);
    QFETCH(QStringList, grid);
    QFETCH(double, finalWithInterest);
    PeriodInterestRate[1][1] = savings;
    PeriodInflationRate[1][1] = inflation;
    const QString start = QStringLiteral("Dec - 2008"), stop = QStringLiteral("Mar - 2009");

    qint16 index = 12;
    double cum = 0, cumWithInterest = 1000;
    QCOMPARE(w->ParametersForMonthInPeriodDocBetweenPeriodsPast(false, 1, false, index, cum, cumWithInterest, start,
                                                                 stop),
             document);
    // With the first flag false, only the months strictly between Dec - 2008 and Mar - 2009 count.
    // Those two months move the index from 12 to 14, and the window's plain total takes the passed
    // 0.
    QCOMPARE(index, qint16(14));
    QVERIFY(qAbs(w->CurrentCumulativeCostWithInterest - finalWithInterest) < 1e-3);
    QCOMPARE(w->CurrentCumulativeCost, 0.0);

    // The descriptive blocks name the stretch by its two months.
    index = 12;
    const QStringList lines =
        w->ParametersForMonthInPeriodDocBetweenPeriodsPast(false, 1, true, index, cum, cumWithInterest, start, stop)
            .split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 19);
    QCOMPARE(lines[0], QStringLiteral(" Month Number 13: Smoking Results for the Beginning to End of Jan - 2009"));
    QCOMPARE(lines[1], QStringLiteral(" Period 1: Dec - 2008 to Mar - 2009"));
    QCOMPARE(lines[9], QStringLiteral(" Month Number 14: Smoking Results for the Beginning to End of Feb - 2009"));
    QCOMPARE(lines[10], QStringLiteral(" Period 1: Dec - 2008 to Mar - 2009"));

    PrepareGrid();
    index = 12;
    // The grid form returns an empty string and appends the same two months below the header row.
    QCOMPARE(w->ParametersForMonthInPeriodSpdBetweenPeriodsPast(false, 1, index, cum, cumWithInterest, start, stop),
             QString());
    QCOMPARE(index, qint16(14));
    QCOMPARE(GridRows().mid(1), grid);
}

void TestSmokingReports::switchedOffPeriodBlocks()
{
    PeriodInterestRate[2][1] = QStringLiteral("3%");
    PeriodInflationRate[2][1] = QStringLiteral("3%");
    qint16 index = 20;
    double cum = 50, cumWithInterest = 70;
    const QStringList lines = w->ParametersForMonthInPeriodDocBetweenPeriodsPast(
                                   true, 2, true, index, cum, cumWithInterest, QStringLiteral("Jun - 2009"),
                                   QStringLiteral("Aug - 2009"))
                                  .split(QStringLiteral("\r\n"));
    QCOMPARE(index, qint16(23));
    QCOMPARE(lines.size(), 28);
    const char *months[] = {"Jun - 2009", "Jul - 2009", "Aug - 2009"};
    for (int m = 0; m < 3; ++m) {
        QCOMPARE(lines[9 * m],
                 QStringLiteral(" Month Number %1: Smoking Results for the Beginning to End of %2 of Period 2")
                     .arg(21 + m)
                     .arg(QLatin1String(months[m])));
        QCOMPARE(lines[9 * m + 1], QStringLiteral(" Period 2: Jun - 2009 to Aug - 2009"));
        // Equal rates: nothing grows, every interest reads $0.00.
        QCOMPARE(lines[9 * m + 5],
                 QStringLiteral(" Monthly Cost of Cigarettes Including Interest for Month: $0.00         "));
        QCOMPARE(lines[9 * m + 7],
                 QStringLiteral(" Cumulative Cost of Cigarettes Thru Month with Interest: $70           "));
    }
    // The window's totals were zero after init; the builder leaves them at the passed 50 and 70.
    QCOMPARE(w->CurrentCumulativeCost, 50.0);
    QCOMPARE(w->CurrentCumulativeCostWithInterest, 70.0);
}

// No month lies strictly between Mar - 2009 and Apr - 2009, so both builders emit nothing and keep
// the index. The window's total with interest still takes the passed value.
void TestSmokingReports::adjacentPeriodsHaveNoGap()
{
    PrepareGrid();
    qint16 index = 5;
    double cum = 10, cumWithInterest = 123.456;
    QCOMPARE(w->ParametersForMonthInPeriodDocBetweenPeriodsPast(false, 1, true, index, cum, cumWithInterest,
                                                                 QStringLiteral("Mar - 2009"),
                                                                 QStringLiteral("Apr - 2009")),
             QString());
    w->ParametersForMonthInPeriodSpdBetweenPeriodsPast(false, 1, index, cum, cumWithInterest,
                                                       QStringLiteral("Mar - 2009"), QStringLiteral("Apr - 2009"));
    QCOMPARE(index, qint16(5));
    QCOMPARE(w->CurrentCumulativeCostWithInterest, 123.456);
    QCOMPARE(GridRows().size(), 1);
}

// In euro mode the document writes an e where the grid shows the euro sign. The grid also rounds
// the monthly cost with interest to whole units (154), while the document keeps cents (153.62).
void TestSmokingReports::euroMode()
{
    DollarMode = false;
    SinParameters[1].InitialCost[1] = QString(EuroSign) + QStringLiteral("5.00");
    SinParameters[1].FinalCost[1] = QString(EuroSign) + QStringLiteral("5.00");
    qint16 index = 0;
    double cum = 0, cumWithInterest = 0;
    const QString rows = w->ParametersForMonthInPeriodDocPast(1, false, index, cum, cumWithInterest);
    QCOMPARE(rows.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("1 \t1 \tJan - 2009 \t1.00         \te5.00            \te152.10        \te153.62        \te152           \te154          "));
    QCOMPARE(w->CurrentCumulativeCost, 304.2);   // the bare amounts add up

    PrepareGrid();
    index = 0;
    w->ParametersForMonthInPeriodSpdPast(1, index, cum, cumWithInterest);
    QCOMPARE(GridRows()[1], QStringLiteral("1 \t1 \tJan - 2009 \t1.00         \t\u20AC5.00            \t\u20AC152.10      \t\u20AC154        \t\u20AC152           \t\u20AC154          "));

    // The parameter block shows the stored price as it was chosen.
    QVERIFY(w->ParametersInPeriodDocPast(1).contains(
        QStringLiteral("Initial Cost of Cigarettes at Start Smoking Date: \u20AC5.00\r\n")));

    // A gap's zero cost reads e0.00 in the document.
    index = 0;
    const QString gap = w->ParametersForMonthInPeriodDocBetweenPeriodsPast(
        false, 1, false, index, cum, cumWithInterest, QStringLiteral("Jan - 2009"), QStringLiteral("Mar - 2009"));
    // Jan to Mar leaves only Feb, whose zero cost appears as e0.00.
    QVERIFY(gap.contains(QStringLiteral("\te0.00            \t")));
}

QTEST_MAIN(TestSmokingReports)
#include "tst_smokingreports.moc"

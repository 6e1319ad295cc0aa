// The month-by-month report builders: which lines make up a report, in which
// order, in the document and in the grid, and the summary-total join.
#include <QtTest>

#include "ReportFixture.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Grid.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/ResultsServices.h"
#include "shared/ZoS_General.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;
using namespace ZoS_CombFunctions;
using namespace ReportFixture;

namespace {

// A smoking window that records which line builders the report asks for.
class RecordingWindow : public SmokingWindow {
public:
    // Filled in call order: M(k) for each month walk of period k, and S(k,first,second) or
    // G(k,first,second) for each stretch between walked periods.
    QStringList calls;
    // Returns an empty line so the report text stays empty; only the period number is recorded.
    QString ParametersForMonthInPeriodDocPast(qint16 k, bool, qint16 &, double, double) override
    {
        calls << QStringLiteral("M(%1)").arg(k);
        return QString();
    }
    // IsPeriod picks S for a set but switched-off period lying between walked ones, and G for a
    // gap of unset months; first and second are the dates the builder passes.
    QString ParametersForMonthInPeriodDocBetweenPeriodsPast(bool IsPeriod, qint16 k, bool, qint16 &, double,
                                                            double, const QString &first,
                                                            const QString &second) override
    {
        // The two-argument arg fills %3 and %4 in a single pass, so a date's own text is never
        // scanned again for markers.
        calls << QStringLiteral("%1(%2,%3,%4)").arg(IsPeriod ? QStringLiteral("S") : QStringLiteral("G")).arg(k).arg(first, second);
        return QString();
    }
};

// Reads every row of the spreadsheet grid, fixed header row 0 included, with cells joined by TAB
// so rows compare directly with PastGridRows.
QStringList GridRows()
{
    Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    QStringList rows;
    for (int r = 0; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        rows << cells.join(u'\t');
    }
    return rows;
}

// The grid's header row for the smoking sin; the last cell's leading space is part of the expected
// text.
const QString SmokingHeaderRow = QStringLiteral(
    "Index\tPeriod\tEvaluation Month\tPacks Smoked Per Day\tCost of Cigarettes Per Pack"
    "\tSmoking Cost Per Month (Out of Pocket)\tSmoking Cost: In Month with Interest"
    "\tCumulative Smoking Cost: Out of Pocket\t Cumulative Smoking Cost: With Interest");

// Only periods 1 and 3 get parameter blocks because period 2 is switched off; the header comes
// next, then all six month rows Jan to Jun.
const QString PastReportCsv = PastBlock1 + PastBlock3 + Header + PastRows12 + PastRows3456;

// The future report alone, started afresh: its month is month 1 and both totals start at 0.
const QString FreshFutureRow = QStringLiteral(
    "1 \t1 \tAug - 2009 \t1.00         \t$5.00            \t$152.10        \t$153.62        \t$152           \t$154          \r\n");
// The grid form of FreshFutureRow: the interest cell is rounded to whole dollars ($154, not
// $153.62), the padding is narrower and there is no line end.
const QString FreshFutureGridRow = QStringLiteral(
    "1 \t1 \tAug - 2009 \t1.00         \t$5.00            \t$152.10      \t$154        \t$152           \t$154          ");

} // namespace

// Every slot works on the same smoking window, which init rebuilds from the fixture before each
// test.
class TestReportBuilders : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void monthWalk_data();
    void monthWalk();
    void monthWalkAsksOnlyTheFlags();
    void documentReport_data();
    void documentReport();
    void documentReportCarriesTotalsOn();
    void gridReport();
    void gridReportWithoutMonths();
    void gridReportAddsToGrid();
    void summaryTotalDocument();
    void summaryTotalGrid();
    void summaryTotalWithoutFuture();
    void summaryTotalFutureOnly_data();
    void summaryTotalFutureOnly();
    void summaryRebuildInOtherStyle();
    void unknownSinLeavesHeader();

private:
    // The window returned by frmZoS1; it is shared across tests, so init must reset its running
    // totals.
    SmokingWindow *w = nullptr;
};

// The shared state is reset before Fill writes the fixture into it, and the index and totals are
// zeroed so a builder starts from month 0 and $0; Opt_Csv makes the summary buttons produce
// tab-separated text.
void TestReportBuilders::init()
{
    ResetSharedState();
    DollarMode = true;
    CurrentSinName = QStringLiteral("Smoking");
    w = frmZoS1();
    Fill(w);
    w->CurrentIndexSub = 0;
    w->CurrentCumulativeCost = 0;
    w->CurrentCumulativeCostWithInterest = 0;
    w->FuturePast_Flag = 0;
    frmAdvResultsDoc()->Opt_Csv->SetValue(true);
}

// Runs once after the last test and destroys both report windows and every sin window.
void TestReportBuilders::cleanupTestCase()
{
    DestroyAdvResultsWindows();
    DestroyAllSinWindows();
}

// Each digit in switchedOn names a period to switch on. In "1 3", month walk M(1) is followed by
// the Mar gap G(1), the switched-off period 2 as S(2), the Jun gap G(2), then M(3). Nothing is
// walked before the first or after the last switched-on period.
void TestReportBuilders::monthWalk_data()
{
    QTest::addColumn<QString>("switchedOn");   // set and switched on; the other set periods are switched off
    QTest::addColumn<QString>("boxOff");       // switched on, then switched off again in the shared flags
    QTest::addColumn<QStringList>("calls");
    // A G runs from one period's stop date to the next period's start date; an S carries the
    // switched-off period's own start and stop.
    const QString g1 = "G(1,Feb - 2009,Apr - 2009)", s2 = "S(2,Apr - 2009,May - 2009)",
                  g2 = "G(2,May - 2009,Jul - 2009)", s3 = "S(3,Jul - 2009,Aug - 2009)",
                  g3 = "G(3,Aug - 2009,Oct - 2009)";
    QTest::newRow("none") << "" << "" << QStringList{};
    QTest::newRow("3") << "3" << "" << QStringList{"M(3)"};
    QTest::newRow("1 2") << "12" << "" << QStringList{"M(1)", g1, "M(2)"};
    QTest::newRow("1 3") << "13" << "" << QStringList{"M(1)", g1, s2, g2, "M(3)"};
    QTest::newRow("1 4") << "14" << "" << QStringList{"M(1)", g1, s2, g2, s3, g3, "M(4)"};
    QTest::newRow("2 3") << "23" << "" << QStringList{"M(2)", g2, "M(3)"};
    QTest::newRow("2 4") << "24" << "" << QStringList{"M(2)", g2, s3, g3, "M(4)"};
    QTest::newRow("1 2 4") << "124" << "" << QStringList{"M(1)", g1, "M(2)", g2, s3, g3, "M(4)"};
    QTest::newRow("1 3 4") << "134" << "" << QStringList{"M(1)", g1, s2, g2, "M(3)", g3, "M(4)"};
    QTest::newRow("1 2 3 4") << "1234" << "" << QStringList{"M(1)", g1, "M(2)", g2, "M(3)", g3, "M(4)"};
    // Period 4 is switched on by SetPeriod and then cleared in PeriodIncluded, so the walk ends at
    // M(3); the flag decides, not the enabled result box.
    QTest::newRow("4 switched off again") << "1234" << "4" << QStringList{"M(1)", g1, "M(2)", g2, "M(3)"};
}

// Sets all four periods with one-month gaps between them, switches on only those listed, and
// checks the exact sequence of builder calls.
void TestReportBuilders::monthWalk()
{
    QFETCH(QString, switchedOn);
    QFETCH(QString, boxOff);
    QFETCH(QStringList, calls);
    // A fresh window with its own controls, so the shared window w is left untouched.
    RecordingWindow rec;
    // Row 0 stays empty so the period number k indexes directly: Jan-Feb, Apr-May, Jul-Aug and
    // Oct-Nov, leaving Mar, Jun and Sep as gaps.
    const char *dates[5][2] = {{}, {"Jan - 2009", "Feb - 2009"}, {"Apr - 2009", "May - 2009"},
                               {"Jul - 2009", "Aug - 2009"}, {"Oct - 2009", "Nov - 2009"}};
    for (qint16 k = 1; k <= 4; ++k) {
        PeriodInput in = Past1;
        in.start = dates[k][0];
        in.stop = dates[k][1];
        // u'0' + k gives the digit for k, so k = 3 looks for '3'.
        const bool on = switchedOn.contains(QChar(u'0' + k));
        SetPeriod(&rec, false, k, in, on);
        // A period put away is switched off in the shared flags, as its ribbon does.
        if (boxOff.contains(QChar(u'0' + k)))
            ZoS_General::PeriodIncluded[k][rec.SinTabPast()] = false;
    }
    qint16 index = 0;
    // The last argument is the tab; 1 is the past tab, as in the fixture.
    BuildAdvResultsDocPast(&rec, true, true, index, 1);
    QCOMPARE(rec.calls, calls);
}

// A period set and switched on counts in the report even when its result
// box has been put away (as after the tab's controls were reset).
void TestReportBuilders::monthWalkAsksOnlyTheFlags()
{
    // Periods 1 and 2 are both switched on; afterwards period 2's result box is disabled and
    // hidden.
    RecordingWindow rec;
    ClearTab(&rec, false);
    PeriodInput in = Past1;
    in.start = "Jan - 2009";
    in.stop = "Feb - 2009";
    SetPeriod(&rec, false, 1, in, true);
    in.start = "Apr - 2009";
    in.stop = "May - 2009";
    SetPeriod(&rec, false, 2, in, true);
    // Even with the box disabled and hidden, M(2) is still expected, which shows the walk reads
    // PeriodSet and PeriodIncluded only.
    Platform::SetEnabled(rec.txtResultsPeriodPast[2], false);
    Platform::SetVisible(rec.txtResultsPeriodPast[2], false);
    qint16 index = 0;
    BuildAdvResultsDocPast(&rec, true, true, index, rec.SinTabPast());
    QCOMPARE(rec.calls, (QStringList{"M(1)", "G(1,Feb - 2009,Apr - 2009)", "M(2)"}));
}

// textType false gives the tab-separated style and true gives the descriptive style, which has no
// column header.
void TestReportBuilders::documentReport_data()
{
    QTest::addColumn<bool>("textType");
    QTest::addColumn<QString>("start");
    QTest::newRow("tab-separated: blocks, header, rows") << false << PastBlock1 + PastBlock3 + Header + PastRows12;
    QTest::newRow("descriptive: blocks, then the months")
        << true
        << PastBlock1 + PastBlock3
               + QStringLiteral(" Month Number 1: Smoking Results for the Beginning to End of Jan - 2009 of Period 1\r\n");
}

// The index and total are preset to 40 and 999 to prove the build starts afresh: six months Jan to
// Jun give index 6 and 152.10 + 152.10 + 61.45 = 365.65.
void TestReportBuilders::documentReport()
{
    QFETCH(bool, textType);
    QFETCH(QString, start);
    w->CurrentIndexSub = 40;
    w->CurrentCumulativeCost = 999;
    const QString text = BuildAdvResultsDocPast(w, textType, true, w->CurrentIndexSub, 1);
    // On failure, prints the start of the built text, 40 characters beyond the expected prefix.
    QVERIFY2(text.startsWith(start), qPrintable(text.left(start.size() + 40)));
    if (!textType)
        QCOMPARE(text, PastReportCsv);
    else
        QCOMPARE(text.count(QStringLiteral(" Month Number ")), 6);
    // The builder also puts its text into the document window.
    QCOMPARE(frmAdvResultsDoc()->rtfAdvResultsDoc->Text(), text);
    QCOMPARE(w->CurrentIndexSub, qint16(6));
    QCOMPARE(w->CurrentCumulativeCost, 365.65);
}

// The future build passes false after a past build, so totals carry on: 365.65 + 152.10 = 517.75,
// shown as $518. Its month is still numbered 1, so index ends at 1.
void TestReportBuilders::documentReportCarriesTotalsOn()
{
    qint16 index = 0;
    BuildAdvResultsDocPast(w, false, true, index, 1);
    // A second report without resetting: numbered from 1 again, totals go on.
    const QString text = BuildAdvResultsDocFuture(w, false, false, index, 2);
    QCOMPARE(text, FutureBlock1 + Header
                       + QStringLiteral("1 \t1 \tAug - 2009 \t1.00         \t$5.00            \t$152.10        "
                                        "\t$157.42        \t$518           \t$538          \r\n"));
    QCOMPARE(index, qint16(1));
}

// Row 0 is the single fixed row; the clip shows month 1's first cell selected, and the builder
// leaves the window hidden.
void TestReportBuilders::gridReport()
{
    w->CurrentIndexSub = 40;
    BuildAdvResultsSpdPast(w, true, true, w->CurrentIndexSub, 1);
    Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    QCOMPARE(grid->FixedRows(), 1);
    QCOMPARE(GridRows(), QStringList{SmokingHeaderRow} + PastGridRows);
    QCOMPARE(grid->Clip(), QStringLiteral("1 "));   // month 1's first cell is selected
    QCOMPARE(w->CurrentIndexSub, qint16(6));
    QVERIFY(frmAdvResultsSpd()->isHidden());
}

// With no period set, only the header row is written and the index stays 0.
void TestReportBuilders::gridReportWithoutMonths()
{
    ClearTab(w, false);
    qint16 index = 0;
    BuildAdvResultsSpdPast(w, true, true, index, 1);
    QCOMPARE(GridRows(), QStringList{SmokingHeaderRow});
    QCOMPARE(index, qint16(0));
}

// Unlike the document, the grid numbers the future month 7, following the six past rows, and the
// index ends at 7.
void TestReportBuilders::gridReportAddsToGrid()
{
    qint16 index = 0;
    BuildAdvResultsSpdPast(w, true, true, index, 1);
    // Rows go on after the past months, numbered on, totals carried on.
    BuildAdvResultsSpdFuture(w, false, false, index, 2);
    const QStringList rows = GridRows();
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows.mid(0, 7), QStringList{SmokingHeaderRow} + PastGridRows);
    QCOMPARE(rows[7], QStringLiteral("7 \t1 \tAug - 2009 \t1.00         \t$5.00            \t$152.10      \t$157        "
                                     "\t$518           \t$538          "));
    QCOMPARE(index, qint16(7));
}

// The summary appends the Jul gap row at past period 3's rates: $380 grown by the fixture's 1% a
// month gives $3.80, or $384 cumulative. The future month then follows with $366 + 152.10 = $518.
void TestReportBuilders::summaryTotalDocument()
{
    Platform::SetEnabled(w->cmdAdvResultsDocSummaryTot, true);
    QTest::mouseClick(w->cmdAdvResultsDocSummaryTot, Qt::LeftButton);
    const QString expected = PastReportCsv + SummaryGapRow + FutureBlock1 + Header + SummaryFutureRow;
    QCOMPARE(frmAdvResultsDoc()->rtfAdvResultsDoc->Text(), expected);
    QCOMPARE(w->FuturePast_Flag, qint16(3));
    QCOMPARE(w->PastBeginManualDate, QStringLiteral("Jun - 2009"));
    QCOMPARE(frmAdvResultsDoc()->Caption(), QStringLiteral("Smoke Results - Document Style (Rich Text Format)"));
    QVERIFY(!frmAdvResultsDoc()->isHidden());
    frmAdvResultsDoc()->ExitResults();
}

// The grid summary numbers the gap month 7 and the future month 8, and leaves FuturePast_Flag at 2
// where the document leaves 3.
void TestReportBuilders::summaryTotalGrid()
{
    Platform::SetEnabled(w->cmdAdvResultsSpdSummaryTot, true);
    QTest::mouseClick(w->cmdAdvResultsSpdSummaryTot, Qt::LeftButton);
    QCOMPARE(GridRows(), QStringList{SmokingHeaderRow} + PastGridRows + SummaryGridRows78);
    QCOMPARE(w->FuturePast_Flag, qint16(2));
    QCOMPARE(frmAdvResultsSpd()->Caption(), QStringLiteral("Smoke Results - SpreadSheet Style"));
    frmAdvResultsSpd()->ExitResults();
}

// A future total of "0" makes both summaries hold the past report alone.
void TestReportBuilders::summaryTotalWithoutFuture()
{
    w->txtResultsTotalFut->SetText(QStringLiteral("0"));
    QTest::mouseClick(w->cmdAdvResultsDocSummaryTot, Qt::LeftButton);
    QCOMPARE(frmAdvResultsDoc()->rtfAdvResultsDoc->Text(), PastReportCsv);
    frmAdvResultsDoc()->ExitResults();
    QTest::mouseClick(w->cmdAdvResultsSpdSummaryTot, Qt::LeftButton);
    QCOMPARE(GridRows(), QStringList{SmokingHeaderRow} + PastGridRows);
    frmAdvResultsSpd()->ExitResults();
}

// Three past states that each lead to a future-only summary: a zero total, an empty total, or a
// total with every past period switched off.
void TestReportBuilders::summaryTotalFutureOnly_data()
{
    QTest::addColumn<QString>("pastTotal");
    QTest::addColumn<bool>("pastSwitchedOff");
    QTest::newRow("past total 0") << "0" << false;
    QTest::newRow("past total empty") << "" << false;
    QTest::newRow("past total set, no period switched on") << "$366" << true;
}

// A past build runs and leftover totals are planted first; the summary must still start the future
// at month 1 with $152 and $154.
void TestReportBuilders::summaryTotalFutureOnly()
{
    QFETCH(QString, pastTotal);
    QFETCH(bool, pastSwitchedOff);
    w->txtResultsTotalPast->SetText(pastTotal);
    if (pastSwitchedOff)
        for (qint16 k = 1; k <= 4; ++k)
            PeriodIncluded[k][1] = false;
    // Whatever an earlier report left, the future part starts afresh.
    qint16 index = 0;
    BuildAdvResultsSpdPast(w, true, true, index, 1);
    w->CurrentIndexSub = 30;
    w->CurrentCumulativeCost = 5000;
    w->CurrentCumulativeCostWithInterest = 6000;

    Platform::SetEnabled(w->cmdAdvResultsSpdSummaryTot, true);
    QTest::mouseClick(w->cmdAdvResultsSpdSummaryTot, Qt::LeftButton);
    QCOMPARE(GridRows(), (QStringList{SmokingHeaderRow, FreshFutureGridRow}));
    frmAdvResultsSpd()->ExitResults();

    // The totals are planted again because the grid summary has just changed them.
    w->CurrentCumulativeCost = 5000;
    w->CurrentCumulativeCostWithInterest = 6000;
    Platform::SetEnabled(w->cmdAdvResultsDocSummaryTot, true);
    QTest::mouseClick(w->cmdAdvResultsDocSummaryTot, Qt::LeftButton);
    QCOMPARE(frmAdvResultsDoc()->rtfAdvResultsDoc->Text(), FutureBlock1 + Header + FreshFutureRow);
    frmAdvResultsDoc()->ExitResults();
}

// Choosing Opt_Doc rebuilds the summary descriptively: six past months, gap month 7, then future
// month 1, giving eight headings. Choosing Opt_Csv again must restore the exact tab-separated
// text.
void TestReportBuilders::summaryRebuildInOtherStyle()
{
    Platform::SetEnabled(w->cmdAdvResultsDocSummaryTot, true);
    QTest::mouseClick(w->cmdAdvResultsDocSummaryTot, Qt::LeftButton);
    const QString csv = frmAdvResultsDoc()->rtfAdvResultsDoc->Text();
    QTest::mouseClick(frmAdvResultsDoc()->Opt_Doc, Qt::LeftButton);
    const QString doc = frmAdvResultsDoc()->rtfAdvResultsDoc->Text();
    // Past months, the gap at past period 3's rates (numbered on), future
    // month 1 again.
    QCOMPARE(doc.count(QStringLiteral(" Month Number ")), 8);
    QVERIFY(doc.contains(QStringLiteral(" Month Number 7: Smoking Results for the Beginning to End of Jul - 2009\r\n"
                                        " Period 3: Jun - 2009 to Aug - 2009\r\n")));
    QVERIFY(doc.contains(QStringLiteral(" Monthly Cost of Cigarettes Including Interest for Month: $3.80         \r\n")));
    QVERIFY(doc.contains(QStringLiteral(" Month Number 1: Smoking Results for the Beginning to End of Aug - 2009 of Period 1\r\n")));
    QVERIFY(!doc.contains(Header));
    QCOMPARE(w->FuturePast_Flag, qint16(3));
    // And back: the same text as the button made.
    QTest::mouseClick(frmAdvResultsDoc()->Opt_Csv, Qt::LeftButton);
    QCOMPARE(frmAdvResultsDoc()->rtfAdvResultsDoc->Text(), csv);
    frmAdvResultsDoc()->ExitResults();
}

// The first build, under Smoking, sets the header; the second, under an unknown sin name, empties
// it but still writes the header row and six months.
void TestReportBuilders::unknownSinLeavesHeader()
{
    qint16 index = 0;
    BuildAdvResultsSpdPast(w, true, true, index, 1);
    CurrentSinName = QStringLiteral("Nothing");
    index = 0;
    BuildAdvResultsSpdPast(w, true, true, index, 1);
    // No header string is set: the header row stays empty and the columns as
    // the rows made them; the months are there.
    const QStringList rows = GridRows();
    QCOMPARE(rows.size(), 7);
    // rows is const and remove works in place, so a copy is taken first.
    QVERIFY(QString(rows[0]).remove(u'\t').isEmpty());
    QVERIFY(rows[1].startsWith(PastGridRows[0]));
}

// Runs every private slot in declaration order, with init before each one.
QTEST_MAIN(TestReportBuilders)
#include "tst_reportbuilders.moc"

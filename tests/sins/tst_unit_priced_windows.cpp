// The two unit-priced windows, drinking and soliciting, side by side: their
// lists and defaults, and period 1 set in either unit and price mode with the
// reports and the combined results that follow, one row per window and case.
// Each window's own behaviour stays in its own test. The present month is
// March 2008 throughout; all amounts are worked out by hand.
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "platform/Grid.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

constexpr int Drinking = 1;
constexpr int Soliciting = 8;

} // namespace

class TestUnitPricedWindows : public QObject, WindowUnderTest {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;

private slots:
    void initTestCase() { StartTestRun(CaptureMessage); }

    void init()
    {
        g_messages.clear();
        smoking = ShellFixture::StartProgram();
    }

    void cleanup()
    {
        ShellFixture::EndProgram();
        window = nullptr;
    }

    // Both tabs, the FUTURE tab opened, left and opened again before its
    // period 1 is set: each entry once, the defaults shown.
    void listsAndDefaults_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<QStringList>("expected");   // per list: its name, then its summary
        const QStringList rates = {"comPercentIncrease", "101 entries 0% .. 100%, shows 10%",
                                   "comInterestRate1",   "101 entries 0% .. 100%, shows 5%",
                                   "comInflationRate1",  "101 entries 0% .. 100%, shows 3%"};
        QTest::newRow("drinking") << Drinking
                                  << QStringList{"comPerPeriod", "75 entries 1 .. 75, shows 6"} + rates
                                         + QStringList{"comInitialCost", "277 entries $0.10 .. $100.00, shows $3.00",
                                                       "comFinalCost", "277 entries $0.10 .. $100.00, shows $5.50"};
        QTest::newRow("soliciting") << Soliciting
                                    << QStringList{"comPerPeriod", "40 entries 1 .. 300, shows 10"} + rates
                                           + QStringList{"comInitialCost", "39 entries $10.00 .. $300.00, shows $40.00",
                                                         "comFinalCost", "39 entries $10.00 .. $300.00, shows $50.00"};
    }

    void listsAndDefaults()
    {
        QFETCH(int, sin);
        QFETCH(QStringList, expected);
        OpenSin(smoking, sin);
        ClickTab(1);
        ClickTab(0);
        ClickTab(1);
        for (const QString &tab : {QStringLiteral("Past"), QStringLiteral("Fut")})
            for (qsizetype i = 0; i + 1 < expected.size(); i += 2)
                QCOMPARE(ListSummary(Combo(expected[i] + tab)), expected[i + 1]);
    }

    void setPeriodOne_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        QTest::addColumn<QString>("unitOption");   // the unit option clicked, if any
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("initialFinal");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("cumulative");
        // Drinking starts per day. One month, 6 a day, straight line to
        // $5.50: 5.50 x 6 x 30.42 = 1,003.86; saved at 5% - 3%:
        // x (1 + 0.02 / 12) = 1,005.5331.
        QTest::newRow("drinking: past, per day, initial and final")
            << Drinking << false << "" << "6" << true << "$1,004" << "$1,006";
        // $3.00 x (1 + 0.10 / 12) = 3.025 a drink, x 6 x 30.42 = 552.123 -> 552.12; x 1.0016667 = 553.04.
        QTest::newRow("drinking: future, per day, yearly percent")
            << Drinking << true << "" << "6" << false << "$552" << "$553";
        // 300 a month: 3.025 x 300 / 30.42 x 30.42 = 907.50; x 1.0016667 = 909.01.
        QTest::newRow("drinking: future, per month, yearly percent")
            << Drinking << true << "optPerMonth" << "300" << false << "$908" << "$909";
        // Soliciting starts per month. One month, 10 a month at $40.00 x
        // (1 + 0.10 / 12): 10 x 40.3333 = 403.33; saved at 5% - 3%:
        // x (1 + 0.02 / 12) = 404.00.
        QTest::newRow("soliciting: past, per month, yearly percent")
            << Soliciting << false << "" << "10" << false << "$403" << "$404";
        // 10 a day, one month of a straight line to $50.00: 10 x 50 x 30.42 = 15,210.00; x 1.0016667 = 15,235.35.
        QTest::newRow("soliciting: future, per day, initial and final")
            << Soliciting << true << "optPerDay" << "10" << true << "$15,210" << "$15,235";
        // 300 a month: 300 x 40.3333 = 12,100.00; x 1.0016667 = 12,120.17.
        QTest::newRow("soliciting: future, per month, yearly percent")
            << Soliciting << true << "" << "300" << false << "$12,100" << "$12,120";
    }

    void setPeriodOne()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(QString, unitOption);
        QFETCH(QString, count);
        QFETCH(bool, initialFinal);
        QFETCH(QString, cost);
        QFETCH(QString, cumulative);
        OpenSin(smoking, sin);
        // A one-month period: the present month, or the month after it.
        const QString month = SetOneMonthPeriod(future, unitOption, QStringLiteral("comPerPeriod"), count, initialFinal);
        QVERIFY(g_messages.isEmpty());
        PeriodTab &t = window->TabOf(future);
        QCOMPARE(t.txtResultsPeriod[1]->Text(), cost);
        QCOMPARE(t.txtCumulativeResultsPeriod[1]->Text(), cumulative);
        QCOMPARE(t.txtResultsTotal->Text(), cost);
        QVERIFY(Platform::Enabled(t.cmdAdvResultsDoc) && Platform::Enabled(t.cmdAdvResultsSpd));

        const QString word = sin == Drinking ? QStringLiteral("Drink") : QStringLiteral("Solicite");
        Click(t.cmdAdvResultsSpd);
        QCOMPARE(frmAdvResultsSpd()->windowTitle(), word + QStringLiteral(" Results - SpreadSheet Style"));
        QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->TextMatrix(0, 4),
                 sin == Drinking ? QStringLiteral("Cost of a Drink") : QStringLiteral("Cost Per Solicitation"));
        QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->TextMatrix(1, 2), month + QStringLiteral(" "));
        Click(t.cmdAdvResultsDoc);
        QCOMPARE(frmAdvResultsDoc()->windowTitle(), word + QStringLiteral(" Results - Document Style (Rich Text Format)"));

        // The combined results pick the window's row up.
        QTest::mouseClick(window->cmdCombinedResults, Qt::LeftButton);
        CombResWindow *c = frmCombRes();
        QCOMPARE((future ? c->txtOopFutSins : c->txtOopPastSins)[sin]->Text(), cost);
    }
};

QTEST_MAIN(TestUnitPricedWindows)
#include "tst_unit_priced_windows.moc"

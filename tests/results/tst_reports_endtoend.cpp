// Reports as a user orders them: periods set on the smoking window, then its
// report buttons. The present month is March 2008; the default inputs are
// 1 pack a day at $5.00 rising 10% a year, saved at 5% less 3% inflation.
#include <QtTest>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "shared/SharedState.h"
#include "shell/SinWindows.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;

namespace {

// Prompts of every message box shown, filled by the hook set in initTestCase; init empties it, and
// summaryTotalReports expects it still empty after both summary reports.
QStringList g_messages;
// Only the prompt is kept; the second argument is ignored.
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

// The nine fields of a tab-separated month line, padding and all.
QStringList Fields(const QString &line) { return line.split(QStringLiteral(" \t")); }

} // namespace

// Each test gets a freshly loaded smoking window from init, and the results windows are torn down
// before and after, so no enable state or report text carries from one test to the next.
class TestReportsEndToEnd : public QObject {
    Q_OBJECT

    SmokingWindow *w = nullptr;

    // Presses at x = 8 and half the button's height, a point inside the button whatever its width.
    void Click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    void ClickTab(int tab)
    {
        // The tab is clicked on the tab bar's own rectangle for that index, so the switch goes
        // through the bar as a user's would.
        QTabBar *bar = w->SSTab_PastFutureSwitch->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        // Confirms the window's own tab value followed the click before any button of that tab is
        // used.
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), tab);
    }
    // Future period 1 (Apr - 2008 .. Apr - 2018) and period 2 (May - 2018), set with the defaults.
    void SetTwoFuturePeriods()
    {
        ClickTab(1);
        // The first set, with period 1 chosen by default, makes the ten-year period from April
        // 2008.
        Click(w->cmdSetPeriodParamsFut);
        // Choosing option 2 before the second set makes that set fill period 2, the single month
        // of May 2018.
        Click(w->optTimePeriodFut[2]);
        Click(w->cmdSetPeriodParamsFut);
        // $31,985 is the future tab's total; the report tests check that the last month row
        // carries the same figure.
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$31,985"));
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("The Vexmoor Financial Calculator"));
        // A fixed today of 15 March 2008 makes the month names and period bounds in every expected
        // value hold on any run date.
        Platform::SetToday(QDate(2008, 3, 15));
        // Routes message boxes to CaptureMessage, so none can block the test waiting for a click.
        Platform::SetMsgBoxHook(CaptureMessage);
    }

    void init()
    {
        // Both results windows and every sin window are torn down before the shared state is
        // reset, so the test starts as a fresh run does.
        DestroyAdvResultsWindows();
        DestroyAllSinWindows();
        ResetSharedState();
        g_messages.clear();
        w = frmZoS1();
        w->Load();
        w->show();
        // Clicks are sent only once the window is on screen and its widgets have their real
        // geometry.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void cleanup()
    {
        DestroyAdvResultsWindows();
        DestroyAllSinWindows();
        // The pointer is dropped because DestroyAllSinWindows has just torn the window down.
        w = nullptr;
    }

    void documentReportOfTwoPeriods()
    {
        SetTwoFuturePeriods();
        Click(w->cmdAdvResultsDocFut);
        AdvResultsDocWindow *doc = frmAdvResultsDoc();
        QVERIFY(!doc->isHidden());
        QCOMPARE(doc->Caption(), QStringLiteral("Smoke Results - Document Style (Rich Text Format)"));
        // The report's kept text ends its lines in CR LF, so it is split on that pair.
        const QStringList lines = doc->rtfAdvResultsDoc->Text().split(QStringLiteral("\r\n"));
        // Two parameter blocks of nine lines, the header's six, 122 months, and
        // the empty piece after the last CR LF.
        QCOMPARE(lines.size(), 9 + 9 + 6 + 122 + 1);
        QCOMPARE(lines[0], QStringLiteral("Future Period 1 Set and Enabled and has the following Parmeters:"));
        QCOMPARE(lines[4], QStringLiteral("Yearly Percent Increase in Cigarette Cost in Smoking Period: 10%"));
        QCOMPARE(lines[9], QStringLiteral("Future Period 2 Set and Enabled and has the following Parmeters:"));
        QVERIFY(lines[18].startsWith(QStringLiteral("Index\tPeriod\t")));
        // Index 24 is the first month row: index, period, month name, then the money columns.
        const QStringList first = Fields(lines[24]);
        QCOMPARE(first.mid(0, 3), (QStringList{"1", "1", "Apr - 2008"}));
        // 5.00 x (1 + 0.10 / 12) = 5.0417 a pack, shown $5.04; x 30.42 = $153.37.
        QCOMPARE(first[4], QStringLiteral("$5.04           "));
        QCOMPARE(first[5], QStringLiteral("$153.37       "));
        // The report ends where the window's boxes do: period 1's cumulative
        // cost with interest and the tab's out-of-pocket total.
        const QStringList last1 = Fields(lines[24 + 120]);
        QCOMPARE(last1.mid(0, 3), (QStringList{"121", "1", "Apr - 2018"}));
        // Column 8 of period 1's last month matches the window's cumulative box for period 1.
        QCOMPARE(last1[8].trimmed(), w->txtCumulativeResultsPeriodFut[1]->Text());
        const QStringList last = Fields(lines[24 + 121]);
        QCOMPARE(last.mid(0, 3), (QStringList{"122", "2", "May - 2018"}));
        // Column 7 of the very last month holds the tab's total.
        QCOMPARE(last[7].trimmed(), QStringLiteral("$31,985"));
        // The text ends in CR LF, so the split leaves an empty last piece.
        QCOMPARE(lines.last(), QString());

        // The document buttons wait for the window's Exit.
        QVERIFY(!Platform::Enabled(w->cmdAdvResultsDocFut));
        QVERIFY(Platform::Enabled(w->cmdAdvResultsSpdFut));
        Click(doc->cmdExit);
        QVERIFY(doc->isHidden());
        QVERIFY(Platform::Enabled(w->cmdAdvResultsDocFut));
    }

    void gridReportOfTwoPeriods()
    {
        SetTwoFuturePeriods();
        Click(w->cmdAdvResultsSpdFut);
        AdvResultsSpdWindow *spd = frmAdvResultsSpd();
        QVERIFY(!spd->isHidden());
        Platform::Grid *grid = spd->fgdAdvResultsSpd;
        // One header row plus 122 month rows.
        QCOMPARE(grid->Rows(), 123);
        QCOMPARE(grid->TextMatrix(0, 3), QStringLiteral("Packs Smoked Per Day"));
        for (int i = 1; i <= 122; ++i)
            QCOMPARE(grid->TextMatrix(i, 0), QString::number(i) + u' ');
        QCOMPARE(grid->TextMatrix(122, 2), QStringLiteral("May - 2018 "));
        QCOMPARE(grid->TextMatrix(121, 8).trimmed(), w->txtCumulativeResultsPeriodFut[1]->Text());
        QCOMPARE(grid->TextMatrix(122, 7).trimmed(), QStringLiteral("$31,985"));
        QVERIFY(!Platform::Enabled(w->cmdAdvResultsSpdFut));
        Click(spd->cmdExit);
        // Exit leaves the grid with no rows at all, header included.
        QCOMPARE(grid->Rows(), 0);
        QVERIFY(Platform::Enabled(w->cmdAdvResultsSpdFut));
    }

    void switchedOffPeriodLeftOut()
    {
        SetTwoFuturePeriods();
        // Switches period 1 off after both periods were set.
        Click(w->rbnDisabledPeriodFut[1]);
        Click(w->cmdAdvResultsDocFut);
        const QString text = frmAdvResultsDoc()->rtfAdvResultsDoc->Text();
        QVERIFY(!text.contains(QStringLiteral("Future Period 1 Set")));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        // Keeps the piece between the first and second blank line; with period 1 off it holds only
        // the month rows.
        const QStringList rows = text.section(QStringLiteral("\r\n\r\n"), 1).split(QStringLiteral("\r\n"),
                                                                                   Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 1);
        // The one remaining month is numbered 1 but still reports period 2.
        QCOMPARE(Fields(rows[0]).mid(0, 3), (QStringList{"1", "2", "May - 2018"}));
    }

    void summaryTotalReports()
    {
        // Sets the past period with the defaults before the future periods, so the summary has
        // both parts.
        Click(w->cmdSetPeriodParamsPast);           // Mar - 1998 .. Mar - 2008
        SetTwoFuturePeriods();
        ClickTab(2);
        QVERIFY(Platform::Enabled(w->cmdAdvResultsSpdSummaryTot));
        Click(w->cmdAdvResultsSpdSummaryTot);
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        // 121 past months, no gap (April follows March), 122 future months numbered on.
        QCOMPARE(grid->Rows(), 1 + 121 + 122);
        QCOMPARE(grid->TextMatrix(121, 2), QStringLiteral("Mar - 2008 "));
        // In the grid the future months go on from 122 rather than starting at 1.
        QCOMPARE(grid->TextMatrix(122, 0), QStringLiteral("122 "));
        QCOMPARE(grid->TextMatrix(122, 2), QStringLiteral("Apr - 2008 "));
        // The grid summary leaves the flag at 2 and the document summary leaves it at 3.
        QCOMPARE(w->FuturePast_Flag, qint16(2));

        Click(w->cmdAdvResultsDocSummaryTot);
        const QString text = frmAdvResultsDoc()->rtfAdvResultsDoc->Text();
        QCOMPARE(w->FuturePast_Flag, qint16(3));
        QCOMPARE(w->PastBeginManualDate, QStringLiteral("Mar - 2008"));
        // Each part, past and future, has its own header line.
        QCOMPARE(text.count(QStringLiteral("Index\tPeriod\t")), 2);
        // The future part numbers its months from 1 again.
        QVERIFY(text.contains(QStringLiteral("\r\n1 \t1 \tMar - 1998 \t")));
        QVERIFY(text.contains(QStringLiteral("\r\n1 \t1 \tApr - 2008 \t")));
        QVERIFY(text.contains(QStringLiteral("\r\n122 \t2 \tMay - 2018 \t")));
        QVERIFY(g_messages.isEmpty());
    }
};

QTEST_MAIN(TestReportsEndToEnd)
#include "tst_reports_endtoend.moc"

// The soliciting window driven as a user drives it: reached through the
// switch window, its lists and defaults (counts per month at first), the
// unit options over two count lists of different lengths, setting periods
// and one month-by-month report. The present month is March 2008
// throughout; all amounts are worked out by hand.
#include <QtTest>

#include "../results/ReportFixture.h"
#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Grid.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "shell/ToolTipMod.h"
#include "sins/unit_priced/SolicitingWindow.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

} // namespace

class TestSolicitingWindow : public QObject, WindowUnderTest {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;
    SolicitingWindow *w = nullptr;

private slots:
    void initTestCase() { StartTestRun(CaptureMessage); }

    void init()
    {
        g_messages.clear();
        smoking = ShellFixture::StartProgram();
        OpenSin(smoking, 8);
        w = frmZoP1();
    }

    void cleanup()
    {
        ShellFixture::EndProgram();
        w = nullptr;
    }

    // ------------------------------------------------------------ switching

    void firstVisit()
    {
        QCOMPARE(w->objectName(), QStringLiteral("frmZoP1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("The \"Marrowen\""));
        QCOMPARE(CurrentSinName, QStringLiteral("Soliciting"));
        QCOMPARE(CurrentSinTab, qint16(17));
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(0), QStringLiteral("PAST Marrowen"));
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(2), QStringLiteral("TOTAL (PAST AND FUTURE) Marrowen"));
        QCOMPARE(ToolTipMod::ToolTipHandles[0][8].Control.data(), static_cast<QWidget *>(w->frmSetStartPast));

        QCOMPARE(w->frmSetStartPast->title(), QStringLiteral("Past Period 1: Date Started Soliciting"));
        QCOMPARE(w->frmSetStopPast->title(), QStringLiteral("Past Period 1: Date Stopped Soliciting"));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1: Number of Solicitations"));
        QCOMPARE(w->frmCostChangePast->title(), QStringLiteral("Past Period 1: Solicitation Costs"));
        QCOMPARE(Control<QGroupBox>(w, "frmEnableDisableSolicitingPast")->title(),
                 QStringLiteral("Enable/Disable Periods of Soliciting"));
        QCOMPARE(Control<QGroupBox>(w, "frmSetTimeSolicitingPeriod")->title(), QStringLiteral("Set Time Period"));
        QCOMPARE(w->OptCigPercentCostIncreasePast->text(),
                 QStringLiteral("Percent Yearly Increase In Solicitation Cost During Period"));
        QCOMPARE(w->OptCigInitialFinalCostIncreasePast->text(),
                 QStringLiteral("Initial and Final Solicitaiton Cost In Period"));
        QCOMPARE(w->OptCigInitialFinalCostIncreaseFut->text(),
                 QStringLiteral("Initial and Final Solicitation Cost In Period"));

        // The window starts on counts per month.
        QVERIFY(w->optPerMonthPast->Value() && !w->optPerDayPast->Value());
        QVERIFY(w->optPerMonthFut->Value() && !w->optPerDayFut->Value());
        QVERIFY(w->OptCigPercentCostIncreasePast->Value());
        QCOMPARE(w->lblSolicitesPerDayPast->text(), QStringLiteral("Solicitations Per Month"));
        QCOMPARE(w->lblSoliciteCostPast->text(), QStringLiteral("Cost Per Solicitation"));
        QCOMPARE(w->lblSolicitePercentIncreasePast->text(), QStringLiteral("Yearly Increase Cost (%) of Solicitation"));
        QVERIFY(Platform::Visible(w->comPercentIncreasePast) && !Platform::Visible(w->comFinalCostPast));

        // Period 1 is stored from what the tab shows: 10 a month, $40.00,
        // $50.00, yearly percent; the others keep the first defaults.
        const SinParameterBlock &b = SinParameters[17];
        QCOMPARE(b.Index[1], qint16(9));
        QVERIFY(!b.Mode[1] && b.PercentIncreaseMode[1]);
        QCOMPARE(b.InitialCost[1], QStringLiteral("$40.00"));
        QCOMPARE(b.FinalCost[1], QStringLiteral("$50.00"));
        for (int k = 2; k <= 4; ++k)
            QVERIFY(b.Index[k] == 9 && b.InitialCost[k] == QStringLiteral("$40.00") && b.PercentIncreaseMode[k]);
        for (int k = 1; k <= 4; ++k)
            QVERIFY(PeriodFirstVisit[k][17] && PeriodIncluded[k][17] && !PeriodSet[k][17]);
        QCOMPARE(w->comPerPeriodFut->ListCount(), 0);
    }

    void switchAwayAndBack()
    {
        Pick("comPerPeriodPast", "150");
        ClickTab(1);
        QCOMPARE(CurrentSinTab, qint16(18));
        SwitchTo(w, 0);
        QVERIFY(SinVisited[8]);
        QVERIFY(smoking->isVisible() && !w->isVisible());
        SwitchTo(smoking, 8);
        QVERIFY(w->isVisible() && !smoking->isVisible());
        QCOMPARE(CurrentSinName, QStringLiteral("Soliciting"));
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(CurrentSinTab, qint16(17));
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("150"));
    }

    // The soliciting window's balloon help switches its own tips only.
    void balloonHelpSwitchesOwnTipsOnly()
    {
        Click(w->optToolTipDisable);
        QVERIFY(w->frmDailyPast->toolTip().isEmpty());
        QVERIFY(!smoking->frmDailyPast->toolTip().isEmpty());
        QVERIFY(smoking->optToolTipEnable->Value());
        // Without its balloon a date list keeps its plain hover text.
        QCOMPARE(w->comStartPast->toolTip(), QStringLiteral("Start Soliciting Date for Period"));
        QCOMPARE(w->comStopFut->toolTip(), QStringLiteral("Stop Soliciting Date for Period"));
        Click(w->optToolTipEnable);
        QVERIFY(!w->frmDailyPast->toolTip().isEmpty());
    }

    // ------------------------------------------------------------ lists and defaults

    // Both tabs, the FUTURE tab opened, left and opened again before its
    // period 1 is set: each entry once, the defaults shown.
    // The FUTURE tab's lists once it is opened: 30 a month stands twice;
    // $100.00 is followed by $110.00. (Every list's length and default are
    // checked beside drinking's, in tst_unit_priced_windows.)
    void futureListSteps()
    {
        ClickTab(1);
        ClickTab(0);
        ClickTab(1);
        QCOMPARE(w->comPerPeriodFut->List(28) + " " + w->comPerPeriodFut->List(29) + " " + w->comPerPeriodFut->List(30)
                     + " " + w->comPerPeriodFut->List(31),
                 QStringLiteral("29 30 30 60"));
        QCOMPARE(w->comInitialCostFut->List(18) + " " + w->comInitialCostFut->List(19),
                 QStringLiteral("$100.00 $110.00"));
        QVERIFY(w->optPerMonthFut->Value());
        QVERIFY(!SinParameters[18].Mode[1] && SinParameters[18].Index[1] == 9);
    }

    // ------------------------------------------------------------ options

    // The unit keeps the stored position and changes its meaning; the per-day
    // list is shorter, and a stored position past its end shows its last entry.
    void unitOptionsOverListsOfDifferentLengths()
    {
        Pick("comPerPeriodPast", "150");
        Platform::SetEnabled(w->cmdSetPeriodParamsPast, false);
        Click(w->optPerDayPast);
        QVERIFY(Platform::Enabled(w->cmdSetPeriodParamsPast));
        QCOMPARE(w->lblSolicitesPerDayPast->text(), QStringLiteral("Solicitations Per Day"));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1: Number of Solicitations"));
        QCOMPARE(w->comPerPeriodPast->ListCount(), 10);
        QCOMPARE(w->comPerPeriodPast->List(9), QStringLiteral("10"));
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("10"));   // the stored position 9, not 150
        Click(w->optPerMonthPast);
        QCOMPARE(w->comPerPeriodPast->ListCount(), 40);
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("10"));

        // Set at 150 a month (position 34), then shown per day.
        Pick("comStartPast", "Mar - 2007");
        Pick("comStopPast", "Mar - 2007");
        Pick("comPerPeriodPast", "150");
        Click(w->cmdSetPeriodParamsPast);
        QCOMPARE(SinParameters[17].Index[1], qint16(34));
        Click(w->optPerDayPast);
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("10"));
        Click(w->optPerMonthPast);
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("150"));
        // Per day set from there stores the entry shown: 10 a day.
        Click(w->optPerDayPast);
        Click(w->cmdSetPeriodParamsPast);
        QVERIFY(SinParameters[17].Mode[1]);
        QCOMPARE(SinParameters[17].Index[1], qint16(9));
        // $40.00 x (1 + 0.10 / 12) = 40.3333 a solicitation, x 10 x 30.42 = 12,269.40.
        QCOMPARE(w->txtResultsPeriodPast[1]->Text(), QStringLiteral("$12,269"));
        QVERIFY(g_messages.isEmpty());
    }

    // A period whose stored position lies past the end of its unit's list
    // (per day at position 34) is shown and priced at the list's last entry,
    // 10 a day, and nothing fails.
    void storedPositionPastTheListEnd()
    {
        ReportFixture::SetPeriod(w, false, 2, {"Jan - 2007", "Jan - 2007", "5%", "3%", "0%", 34, true, "$10.00",
                                               "$10.00", true},
                                 true);
        // 10 x $10.00 x 30.42 = 3,042.00.
        QCOMPARE(w->CostInPeriodPast(2), 3042.0);
        qint16 index = 0;
        const QString rows = ZoS_CombFunctions::BuildAdvResultsDocPast(w, false, true, index, 17);
        QVERIFY(rows.contains(QStringLiteral("Pack of Cigarettes Solicited Per Day During Period: 10.00\r\n")));
        QVERIFY(rows.contains(QStringLiteral("$3,042.00")));
        // No user can store such a period, so it is restored directly.
        w->GetSolicitingParametersPast(2);
        QVERIFY(w->optPerDayPast->Value());
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("10"));
        QVERIFY(g_messages.isEmpty());
    }

    void priceModeOptions()
    {
        Click(w->OptCigInitialFinalCostIncreasePast);
        QVERIFY(Platform::Visible(w->comFinalCostPast) && !Platform::Visible(w->comPercentIncreasePast));
        QCOMPARE(w->lblSoliciteCostPast->text(), QStringLiteral("Cost Per Solicitation: Initial"));
        QCOMPARE(w->lblSolicitePercentIncreasePast->text(), QStringLiteral("Cost Per Solicitation: Final"));
        Click(w->OptCigPercentCostIncreasePast);
        QVERIFY(!Platform::Visible(w->comFinalCostPast) && Platform::Visible(w->comPercentIncreasePast));
        QCOMPARE(w->lblSoliciteCostPast->text(), QStringLiteral("Cost Per Solicitation"));
        QCOMPARE(w->lblSolicitePercentIncreasePast->text(), QStringLiteral("Yearly Increase Cost (%) of Solicitation"));
    }

    // Reopening the FUTURE tab before its period 1 is set shows the defaults
    // in the window's starting unit, per month, and the yearly percentage.
    void futureReloadResetsOptionsAndLists()
    {
        ClickTab(1);
        Click(w->optPerDayFut);
        Click(w->OptCigInitialFinalCostIncreaseFut);
        Pick("comInitialCostFut", "$80.00");
        ClickTab(0);
        ClickTab(1);
        QVERIFY(w->optPerMonthFut->Value() && !w->optPerDayFut->Value());
        QVERIFY(w->OptCigPercentCostIncreaseFut->Value());
        QCOMPARE(w->lblSolicitesPerDayFut->text(), QStringLiteral("Solicitations Per Month"));
        QCOMPARE(w->comPerPeriodFut->ListCount(), 40);
        QCOMPARE(w->comPerPeriodFut->Text(), QStringLiteral("10"));
        QCOMPARE(w->comInitialCostFut->Text(), QStringLiteral("$40.00"));
        QVERIFY(!Platform::Visible(w->comFinalCostFut) && Platform::Visible(w->comPercentIncreaseFut));
        QVERIFY(!SinParameters[18].Mode[1] && SinParameters[18].PercentIncreaseMode[1]);
        QCOMPARE(SinParameters[18].InitialCost[1], QStringLiteral("$40.00"));
    }

    // ------------------------------------------------------------ setting periods

    // ------------------------------------------------------------ reports

    // PAST period 1 Jan - Feb 2007: 2 a day, straight line from $10.00 to
    // $20.00 (15.00, 20.00 a solicitation: 912.60, 1,216.80); Mar 2007 is the
    // gap; period 2 Apr 2007: 180 a month (5.92 a day) at $10.00 rising 12%
    // a year, 10.10 in its first month: 180 x 10.10 = 1,818.00. Both saved
    // at 5% - 3%, a month's factor 1.0016667.
    void report()
    {
        const qint16 t = w->SinTabPast();
        // start, stop, savings, inflation, yearly rise, count position, per day, initial, final, yearly percent
        ReportFixture::SetPeriod(w, false, 1, {"Jan - 2007", "Feb - 2007", "5%", "3%", "0%", 1, true, "$10.00", "$20.00", false},
                                 true);
        ReportFixture::SetPeriod(w, false, 2, {"Apr - 2007", "Apr - 2007", "5%", "3%", "12%", 35, false, "$10.00", "$10.00", true},
                                 true);

        qint16 index = 0;
        const QString csv = ZoS_CombFunctions::BuildAdvResultsDocPast(w, false, true, index, t);
        const QString block1 = QStringLiteral(
            "Past Period 1 Set and Enabled and has the following Parmeters:\r\n"
            "Start Soliciting Date for Period is: Jan - 2007\r\n"
            "Stop Soliciting Date for Period is: Feb - 2007\r\n"
            "Initial Marrowen at Start Soliciting Date: $10.00\r\n"
            "Final Marrowen at Stop Soliciting Date: $20.00\r\n"
            "Pack of Cigarettes Solicited Per Day During Period: 2.00\r\n"
            "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
            "Yearly Inflation Rate: 3%\r\n") + ReportFixture::Rule;
        const QString block2 = QStringLiteral(
            "Past Period 2 Set and Enabled and has the following Parmeters:\r\n"
            "Start Soliciting Date for Period is: Apr - 2007\r\n"
            "Stop Soliciting Date for Period is: Apr - 2007\r\n"
            "Initial Marrowen at Start Soliciting Date: $10.00\r\n"
            "Yearly Percent Increase in Soliciting Cost in Soliciting Period: 12%\r\n"
            "Pack of Cigarettes Solicited Per Day During Period: 5.92\r\n"
            "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
            "Yearly Inflation Rate: 3%\r\n") + ReportFixture::Rule;
        // Nine cells a line; some words are wider than their column.
        const QString header = QStringLiteral(
            "Index\tPeriod\tEval.           \tSolicitations  \tCost Per            \tSoliciting           \tSoliciting Cost:     \tCumulative         \tCumulative          \r\n"
            "     \t      \tMonth           \tPer Day        \tSolicitation         \tCost               \tMonth With         \tSoliciting Cost:     \tSoliciting Cost       \r\n"
            "     \t      \t                \t               \t                    \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
            "     \t      \t                \t               \t                    \tOut of             \t                   \tOut of             \tWith                \r\n"
            "     \t      \t                \t               \t                    \tPocket             \t                   \tPocket             \tInterest            \r\n"
            "\r\n");
        const QString rows = QStringLiteral(
            "1 \t1 \tJan - 2007 \t2.00         \t$15.00           \t$912.60        \t$914.12        \t$913           \t$914          \r\n"
            "2 \t1 \tFeb - 2007 \t2.00         \t$20.00           \t$1,216.80      \t$1,220.35      \t$2,129         \t$2,134        \r\n"
            "3 \tN/A \tMar - 2007 \t0.00         \tN/A              \t$0.00            \t$3.56          \t$2,129         \t$2,138        \r\n"
            "4 \t2 \tApr - 2007 \t5.92         \t$10.10           \t$1,818.00      \t$1,824.59      \t$3,947         \t$3,963        \r\n");
        QCOMPARE(csv, block1 + block2 + header + rows);
        QCOMPARE(index, qint16(4));

        const QString doc = ZoS_CombFunctions::BuildAdvResultsDocPast(w, true, true, index, t);
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 1: Soliciting Results for the Beginning to End of Jan - 2007 of Period 1\r\n"
            " Period 1: Jan - 2007 to Feb - 2007\r\n"
            " Solicitations Per Day: 2.00        \r\n"
            " Cost of a Solicite: $15.00          \r\n"
            " Out of Pocket Monthly Marrowen: $912.60       \r\n"
            " Monthly Cost of Solicites Including Interest for Month: $914.12       \r\n"
            " Cumulative Cost of Solicites Thru Month: $913          \r\n"
            " Cumulative Cost of Solicites Thru Month with Interest: $914          \r\n") + ReportFixture::Rule));
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 3: Soliciting Results for the Beginning to End of Mar - 2007\r\n"
            " Period 1: Feb - 2007 to Apr - 2007\r\n"
            " Solicitations Per Day: 0.00        \r\n"
            " Cost of a Solicite: N/A             \r\n"
            " Out of Pocket Monthly Marrowen: $0.00           \r\n")));

        // The grid: whole units in the interest column, the zero cost outside
        // the periods padded like a month's cost.
        ZoS_CombFunctions::BuildAdvResultsSpdPast(w, true, true, w->CurrentIndexSub, t);
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        QCOMPARE(grid->Rows(), 5);
        QCOMPARE(grid->TextMatrix(0, 3), QStringLiteral("Solicitations Per Day"));
        QCOMPARE(GridRow(grid, 1), QStringLiteral("1 |1 |Jan - 2007 |2.00         |$15.00           |$912.60      "
                                                  "|$914        |$913           |$914          "));
        QCOMPARE(GridRow(grid, 3), QStringLiteral("3 |N/A |Mar - 2007 |0            |N/A              |$0           "
                                                  "|$4          |$2,129         |$2,138        "));
        QCOMPARE(GridRow(grid, 4), QStringLiteral("4 |2 |Apr - 2007 |5.92         |$10.10           |$1,818.00    "
                                                  "|$1,825      |$3,947         |$3,963        "));
        DestroyAdvResultsWindows();
    }
};

QTEST_MAIN(TestSolicitingWindow)
#include "tst_soliciting_window.moc"

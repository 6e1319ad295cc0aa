// The drinking window driven as a user drives it: reached through the switch
// window, its lists and defaults, the unit and price options, setting periods
// per day and per month, and one month-by-month report. The present month is
// March 2008 throughout; all amounts are worked out by hand.
#include <QtTest>

#include "../results/ReportFixture.h"
#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Grid.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "results/SummaryTotals.h"
#include "shell/ToolTipMod.h"
#include "sins/unit_priced/DrinkingWindow.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

QStringList g_messages;
// g_messages gathers the prompt of every message raised during a run. init clears it before each
// test, so a test that sets a period and then finds it empty has shown that no prompt was raised.
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

} // namespace

// Each private slot runs against a freshly started program, because init and cleanup wrap every
// test. No window state carries from one test to the next, except what the test run itself keeps
// between tests.
class TestDrinkingWindow : public QObject, WindowUnderTest {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;
    DrinkingWindow *w = nullptr;

private slots:
    // Runs once before all tests and hands CaptureMessage to StartTestRun, so prompts from every
    // later test land in g_messages.
    void initTestCase() { StartTestRun(CaptureMessage); }

    // The order matters. The program must be started and sin 1 opened from the smoking window
    // before frmZoD1 is read, because the drinking window is fetched only after OpenSin has
    // switched to it.
    void init()
    {
        g_messages.clear();
        smoking = ShellFixture::StartProgram();
        OpenSin(smoking, 1);
        w = frmZoD1();
    }

    // Ends the program after every test and nulls the pointer, so no later test can reach a window
    // belonging to an ended run.
    void cleanup()
    {
        ShellFixture::EndProgram();
        w = nullptr;
    }

    // ------------------------------------------------------------ switching

    void firstVisit()
    {
        // Opening the drinking window hides the smoking window it was reached from.
        QVERIFY(!smoking->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("The \"Brevotan\""));
        QCOMPARE(CurrentSinName, QStringLiteral("Drinking"));
        // Drinking's PAST tab is numbered 3 and its FUTURE tab 4 (see switchAwayAndBack and
        // SinParameters[4] below), while smoking's PAST tab is 1.
        QCOMPARE(CurrentSinTab, qint16(3));
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(2), QStringLiteral("TOTAL (PAST AND FUTURE) Brevotan"));
        // The balloon tips of column 1, as for every sin's first visit.
        QCOMPARE(ToolTipMod::ToolTipHandles[0][1].Control.data(), static_cast<QWidget *>(w->frmSetStartPast));
        QVERIFY(w->frmDailyPast->toolTip().startsWith(QStringLiteral("Set Parameters related to the frequency")));

        QCOMPARE(w->frmSetStartPast->title(), QStringLiteral("Past Period 1: Date Started Drinking"));
        QCOMPARE(w->frmSetStopPast->title(), QStringLiteral("Past Period 1: Date Stopped Drinking"));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1: Drinking Costs"));
        QCOMPARE(w->frmCostChangePast->title(), QStringLiteral("Past Period 1: Drinking Cost Change"));
        QCOMPARE(w->cmdSetPeriodParamsPast->text(), QStringLiteral("Set Past Period 1 Parameters"));
        QCOMPARE(w->OptCigInitialFinalCostIncreasePast->text(), QStringLiteral("Initial and Final Alcohol In Period"));
        QCOMPARE(w->OptCigInitialFinalCostIncreaseFut->text(),
                 QStringLiteral("Initial and Final Cost of Alcohol In Period"));
        // The defaults on a first visit are a count per day and a yearly percent price rise. The
        // percent list is therefore visible and the final-cost list hidden.
        QVERIFY(w->optPerDayPast->Value() && w->OptCigPercentCostIncreasePast->Value());
        QCOMPARE(w->lblDrinksPerDayPast->text(), QStringLiteral("Drinks Per Day"));
        QCOMPARE(w->lblDrinkCostPast->text(), QStringLiteral("Cost Per Drink"));
        QCOMPARE(w->lblDrinkPercentIncreasePast->text(), QStringLiteral("Yearly Increase Cost (%) of Alcohol"));
        QVERIFY(Platform::Visible(w->comPercentIncreasePast) && !Platform::Visible(w->comFinalCostPast));
        // All four PAST periods, held in SinParameters[3], share the same defaults. Count position
        // 5 shows as 6 per day and as 180 per month in unitOptionsRefillTheCountList. Each period
        // is also marked as on its first visit, included, and not yet set.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(SinParameters[3].Index[k], qint16(5));
            QVERIFY(SinParameters[3].Mode[k] && SinParameters[3].PercentIncreaseMode[k]);
            QCOMPARE(SinParameters[3].InitialCost[k], QStringLiteral("$3.00"));
            QCOMPARE(SinParameters[3].FinalCost[k], QStringLiteral("$5.50"));
            QVERIFY(PeriodFirstVisit[k][3] && PeriodIncluded[k][3] && !PeriodSet[k][3]);
        }
        // The FUTURE tab is filled when it is first opened.
        QCOMPARE(w->comPerPeriodFut->ListCount(), 0);
        QVERIFY(!Platform::Visible(w->txtResultsTotalFut));
    }

    // A value picked on the PAST tab survives a round trip to smoking and back. This holds even
    // though the FUTURE tab (4) was the one open when the user left.
    void switchAwayAndBack()
    {
        Pick("comPerPeriodPast", "10");
        ClickTab(1);
        QCOMPARE(CurrentSinTab, qint16(4));
        SwitchTo(w, 0);
        // After leaving, sin 1 is marked as visited, which is why coming back loads nothing anew.
        QVERIFY(SinVisited[1]);
        QVERIFY(smoking->isVisible() && !w->isVisible());
        QCOMPARE(CurrentSinName, QStringLiteral("Smoking"));
        QCOMPARE(CurrentSinTab, qint16(1));
        // Back again: shown on its PAST tab, nothing loaded anew.
        SwitchTo(smoking, 1);
        QVERIFY(w->isVisible() && !smoking->isVisible());
        // The tab resets to PAST (0) even though FUTURE was left open, and CurrentSinTab follows
        // it back to 3.
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(CurrentSinTab, qint16(3));
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("10"));
        QVERIFY(Platform::Enabled(w->cmdSwitchSins));
    }

    // The balloon help of the drinking window switches every sin window's tips.
    void balloonHelpSwitchesAllWindows()
    {
        // Disabling balloon help in the drinking window also selects the disable option in the
        // smoking window and clears the tips of both.
        Click(w->optToolTipDisable);
        QVERIFY(smoking->optToolTipDisable->Value());
        QVERIFY(w->frmDailyPast->toolTip().isEmpty());
        QVERIFY(smoking->frmDailyPast->toolTip().isEmpty());
        // Enabling it again restores the smoking window's tips as well, not only the drinking
        // window's.
        Click(w->optToolTipEnable);
        QVERIFY(smoking->optToolTipEnable->Value());
        QVERIFY(!smoking->frmDailyPast->toolTip().isEmpty());
    }

    // ------------------------------------------------------------ options

    // The unit keeps the stored position and changes its meaning; a count
    // picked but not set is not carried over.
    void unitOptionsRefillTheCountList()
    {
        // "10" is picked but never set. If it were carried over, per month would show 300. Instead
        // the stored position 5 gives 180.
        Pick("comPerPeriodPast", "10");
        // The set button is disabled first, so the assertion below proves that changing the unit
        // enables it again.
        Platform::SetEnabled(w->cmdSetPeriodParamsPast, false);
        Click(w->optPerMonthPast);
        QVERIFY(Platform::Enabled(w->cmdSetPeriodParamsPast));
        QCOMPARE(w->lblDrinksPerDayPast->text(), QStringLiteral("Drinks Per Month"));
        // The per-month list holds 75 entries from 30 to 2250, and 2250 = 30 x 75. Stored position
        // 5 reads as 180 here and as 6 per day once the unit is switched back.
        QCOMPARE(w->comPerPeriodPast->ListCount(), 75);
        QCOMPARE(w->comPerPeriodPast->List(0), QStringLiteral("30"));
        QCOMPARE(w->comPerPeriodPast->List(74), QStringLiteral("2250"));
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("180"));
        Click(w->optPerDayPast);
        QCOMPARE(w->lblDrinksPerDayPast->text(), QStringLiteral("Drinks Per Day"));
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("6"));
    }

    void priceModeOptions()
    {
        // Initial-and-final mode swaps which list is shown and enabled, and relabels both cost
        // fields.
        Click(w->OptCigInitialFinalCostIncreasePast);
        QVERIFY(Platform::Visible(w->comFinalCostPast) && Platform::Enabled(w->comFinalCostPast));
        QVERIFY(!Platform::Visible(w->comPercentIncreasePast) && !Platform::Enabled(w->comPercentIncreasePast));
        QCOMPARE(w->lblDrinkCostPast->text(), QStringLiteral("Cost Per Drink: Initial"));
        QCOMPARE(w->lblDrinkPercentIncreasePast->text(), QStringLiteral("Cost Per Drink: Final"));
        Click(w->OptCigPercentCostIncreasePast);
        QVERIFY(!Platform::Visible(w->comFinalCostPast) && Platform::Visible(w->comPercentIncreasePast));
        QCOMPARE(w->lblDrinkCostPast->text(), QStringLiteral("Cost Per Drink"));
        // After toggling back, the percent label ends "of a Drink", not the "of Alcohol" it shows
        // on a first visit.
        QCOMPARE(w->lblDrinkPercentIncreasePast->text(), QStringLiteral("Yearly Increase Cost (%) of a Drink"));
    }

    // Reopening the FUTURE tab before its period 1 is set shows the defaults
    // in the default unit and price mode, the lists refilled once.
    void futureReloadResetsOptionsAndLists()
    {
        // The FUTURE unit, price mode and initial cost are changed without setting anything.
        // Leaving the tab and reopening it then discards them, because its period 1 is still
        // unset.
        ClickTab(1);
        Click(w->optPerMonthFut);
        Click(w->OptCigInitialFinalCostIncreaseFut);
        Pick("comInitialCostFut", "$8.00");
        ClickTab(0);
        ClickTab(1);
        QVERIFY(w->optPerDayFut->Value() && !w->optPerMonthFut->Value());
        QVERIFY(w->OptCigPercentCostIncreaseFut->Value());
        QCOMPARE(w->lblDrinksPerDayFut->text(), QStringLiteral("Drinks Per Day"));
        QCOMPARE(w->lblDrinkCostFut->text(), QStringLiteral("Cost Per Drink"));
        QCOMPARE(w->lblDrinkPercentIncreaseFut->text(), QStringLiteral("Yearly Increase Cost (%) of Alcohol"));
        // There are 75 entries, not 150. The reload refills the count list instead of appending to
        // it.
        QCOMPARE(w->comPerPeriodFut->ListCount(), 75);
        QCOMPARE(w->comPerPeriodFut->Text(), QStringLiteral("6"));
        QCOMPARE(w->comInitialCostFut->Text(), QStringLiteral("$3.00"));
        QVERIFY(!Platform::Visible(w->comFinalCostFut) && Platform::Visible(w->comPercentIncreaseFut));
        // The FUTURE tab's four periods live in SinParameters[4] and get the same defaults as
        // PAST.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(SinParameters[4].Index[k], qint16(5));
            QVERIFY(SinParameters[4].Mode[k] && SinParameters[4].PercentIncreaseMode[k]);
            QCOMPARE(SinParameters[4].InitialCost[k], QStringLiteral("$3.00"));
        }
    }

    // A period stored per month with initial and final prices comes back so.
    void periodComesBackInItsUnitAndPriceMode()
    {
        // Period 1 is stored per month at 300, with initial and final prices ending at $6.00, over
        // the single month Mar 2007.
        Click(w->optPerMonthPast);
        Pick("comPerPeriodPast", "300");
        Click(w->OptCigInitialFinalCostIncreasePast);
        Pick("comFinalCostPast", "$6.00");
        Pick("comStartPast", "Mar - 2007");
        Pick("comStopPast", "Mar - 2007");
        Click(w->cmdSetPeriodParamsPast);
        QVERIFY(g_messages.isEmpty());
        // Period 2 starts as a copy of what is shown; it is changed, not set.
        Click("optTimePeriodPast(2)");
        QCOMPARE(w->frmSetStartPast->title(), QStringLiteral("Past Period 2: Date Started Drinking"));
        QCOMPARE(w->comStartPast->Text(), QStringLiteral("Apr - 2007"));
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("300"));
        // The unit and price mode of period 2 are changed but never set. Returning to period 1
        // must then restore period 1's stored per-month and initial-final choices, not these.
        Click(w->optPerDayPast);
        Click(w->OptCigPercentCostIncreasePast);
        Click("optTimePeriodPast(1)");
        QVERIFY(w->optPerMonthPast->Value());
        QCOMPARE(w->lblDrinksPerDayPast->text(), QStringLiteral("Drinks Per Month"));
        QCOMPARE(w->comPerPeriodPast->Text(), QStringLiteral("300"));
        QVERIFY(w->OptCigInitialFinalCostIncreasePast->Value());
        QVERIFY(Platform::Visible(w->comFinalCostPast) && !Platform::Visible(w->comPercentIncreasePast));
        QCOMPARE(w->comFinalCostPast->Text(), QStringLiteral("$6.00"));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1: Drinking Costs"));
    }

    // ------------------------------------------------------------ setting periods

    // Setting period 2 per month recomputes period 1 in its own unit, per day.
    void eachPeriodPricedInItsOwnUnit()
    {
        // The FUTURE tab is used because the present month is Mar 2008. Apr 2009 is an arbitrary
        // single-month period 1 that still leaves room for period 2.
        ClickTab(1);
        // Period 1 ends before the last month the tab allows, so period 2 opens.
        Pick("comStartFut", "Apr - 2009");
        Pick("comStopFut", "Apr - 2009");
        Click(w->cmdSetPeriodParamsFut);
        Click("optTimePeriodFut(2)");
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("May - 2009"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("May - 2009"));
        // Period 2 keeps count position 5, so per month it reads 180 (6 x 30) before 300 is
        // picked.
        Click(w->optPerMonthFut);
        QCOMPARE(w->comPerPeriodFut->Text(), QStringLiteral("180"));
        Pick("comPerPeriodFut", "300");
        Click(w->OptCigInitialFinalCostIncreaseFut);
        Click(w->cmdSetPeriodParamsFut);
        QVERIFY(g_messages.isEmpty());
        // Period 1: 552.12 as before. Period 2, one month of a straight line
        // ending at $5.50: 5.50 x 300 = 1,650.00. The chain: $553 carried
        // across no gap, (553 + 1,650) x 1.0016667 = 2,206.67.
        QCOMPARE(w->txtResultsPeriodFut[1]->Text(), QStringLiteral("$552"));
        QCOMPARE(w->txtResultsPeriodFut[2]->Text(), QStringLiteral("$1,650"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[1]->Text(), QStringLiteral("$553"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[2]->Text(), QStringLiteral("$2,207"));
        // The total adds the two periods' out-of-pocket amounts without interest: 552.12 +
        // 1,650.00 = 2,202.12, shown as $2,202.
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$2,202"));
        // Switching period 2 off and on recomputes period 1 the same way.
        Click(w->rbnDisabledPeriodFut[2]);
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$552"));
        Click(w->rbnEnabledPeriodFut[2]);
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$2,202"));
    }

    // ------------------------------------------------------------ reports

    // PAST period 1 Jan - Mar 2007: 6 a day, straight line from $3.00 to
    // $5.50; period 2 May 2007: 30 a month (0.99 a day) at $2.00, 0% a year;
    // both saved at 5% - 3%. Month prices 3.83, 4.67, 5.50 give 699.66,
    // 851.76, 1,003.86; Apr 2007 is the gap; May costs 2 x 30 = 60.00.
    void report()
    {
        // t is the PAST tab number that both report builders below receive.
        const qint16 t = w->SinTabPast();
        // start, stop, savings, inflation, yearly rise, count position, per day, initial, final, yearly percent
        ReportFixture::SetPeriod(w, false, 1, {"Jan - 2007", "Mar - 2007", "5%", "3%", "10%", 5, true, "$3.00", "$5.50", false},
                                 true);
        ReportFixture::SetPeriod(w, false, 2, {"May - 2007", "May - 2007", "5%", "3%", "0%", 0, false, "$2.00", "$2.00", true},
                                 true);

        // index is passed by reference and advances by one for each month written.
        qint16 index = 0;
        const QString csv = ZoS_CombFunctions::BuildAdvResultsDocPast(w, false, true, index, t);
        const QString block1 = QStringLiteral(
            "Past Period 1 Set and Enabled and has the following Parmeters:\r\n"
            "Start Drinking Date for Period is: Jan - 2007\r\n"
            "Stop Drinking Date for Period is: Mar - 2007\r\n"
            "Initial Brevotan at Start Drinking Date: $3.00\r\n"
            "Final Brevotan at Stop Drinking Date: $5.50\r\n"
            "Pack of Cigarettes Drinkd Per Day During Period: 6.00\r\n"
            "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
            "Yearly Inflation Rate: 3%\r\n") + ReportFixture::Rule;
        // Period 2 is in percent mode, so its block lists the yearly percent rise instead of a
        // final price.
        const QString block2 = QStringLiteral(
            "Past Period 2 Set and Enabled and has the following Parmeters:\r\n"
            "Start Drinking Date for Period is: May - 2007\r\n"
            "Stop Drinking Date for Period is: May - 2007\r\n"
            "Initial Brevotan at Start Drinking Date: $2.00\r\n"
            "Yearly Percent Increase in Drinking Cost in Drinking Period: 0%\r\n"
            "Pack of Cigarettes Drinkd Per Day During Period: 0.99\r\n"
            "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
            "Yearly Inflation Rate: 3%\r\n") + ReportFixture::Rule;
        const QString header = QStringLiteral(
            "Index\tPeriod\tEval.           \tDrinks         \tCost Per            \tDrinking           \tDrinking Cost:     \tCumulative         \tCumulative          \r\n"
            "     \t      \tMonth           \tPer Day        \tDrink               \tCost               \tMonth With         \tDrinking Cost:     \tDrinking Cost       \r\n"
            "     \t      \t                \t               \t                    \t\tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
            "     \t      \t                \t               \t                    \t\tOut of             \t                   \tOut of             \tWith                \r\n"
            "     \t      \t                \t               \t                    \t\tPocket             \t                   \tPocket             \tInterest            \r\n"
            "\r\n");
        // The out-of-pocket cumulative column is a running sum: 699.66 + 851.76 = 1,551.42, plus
        // 1,003.86 = 2,555.28. The gap month adds 0 and May adds 60, giving 2,615. The
        // with-interest column still grows in April ($4.27) because earlier spending keeps
        // accruing.
        const QString rows = QStringLiteral(
            "1 \t1 \tJan - 2007 \t6.00         \t$3.83            \t$699.66        \t$700.83        \t$700           \t$701          \r\n"
            "2 \t1 \tFeb - 2007 \t6.00         \t$4.67            \t$851.76        \t$854.35        \t$1,551         \t$1,555        \r\n"
            "3 \t1 \tMar - 2007 \t6.00         \t$5.50            \t$1,003.86      \t$1,008.13      \t$2,555         \t$2,563        \r\n"
            "4 \tN/A \tApr - 2007 \t0.00         \tN/A              \t$0.00            \t$4.27          \t$2,555         \t$2,568        \r\n"
            "5 \t2 \tMay - 2007 \t0.99         \t$2.00            \t$60.00         \t$64.38         \t$2,615         \t$2,632        \r\n");
        QCOMPARE(csv, block1 + block2 + header + rows);
        // Five months were written, Jan to May 2007 including the gap month, so index ends at 5.
        QCOMPARE(index, qint16(5));

        const QString doc = ZoS_CombFunctions::BuildAdvResultsDocPast(w, true, true, index, t);
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 1: Drinking Results for the Beginning to End of Jan - 2007 of Period 1\r\n"
            " Period 1: Jan - 2007 to Mar - 2007\r\n"
            " Drinks Per Day: 6.00        \r\n"
            " Cost of a Drink: $3.83           \r\n"
            " Out of Pocket Monthly Brevotan: $699.66       \r\n"
            " Monthly Cost of Drinks Including Interest for Month: $700.83       \r\n"
            " Cumulative Cost of Drinks Thru Month: $700          \r\n"
            " Cumulative Cost of Drinks Thru Month with Interest: $701          \r\n") + ReportFixture::Rule));
        // The gap month has no "of Period" suffix, and its period line spans the months on either
        // side of it.
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 4: Drinking Results for the Beginning to End of Apr - 2007\r\n"
            " Period 1: Mar - 2007 to May - 2007\r\n")));

        // The grid: the same months, whole units in the interest column, the
        // zero cost outside the periods not padded.
        ZoS_CombFunctions::BuildAdvResultsSpdPast(w, true, true, w->CurrentIndexSub, t);
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        // Six rows: one header row plus the five months.
        QCOMPARE(grid->Rows(), 6);
        QCOMPARE(grid->TextMatrix(0, 3), QStringLiteral("Drinks Per Day"));
        // The grid rounds the monthly-with-interest column to whole dollars ($700.83 becomes $701,
        // $64.38 becomes $64). It also writes the gap month's count as "0" and its cost as "$0".
        const QStringList cells[] = {
            {"1 ", "1 ", "Jan - 2007 ", "6.00         ", "$3.83            ", "$699.66      ", "$701        ",
             "$700           ", "$701          "},
            {"4 ", "N/A ", "Apr - 2007 ", "0            ", "N/A              ", "$0 ", "$4          ",
             "$2,555         ", "$2,568        "},
            {"5 ", "2 ", "May - 2007 ", "0.99         ", "$2.00            ", "$60.00       ", "$64         ",
             "$2,615         ", "$2,632        "},
        };
        // Only the first month, the gap month and the period-2 month are compared cell by cell.
        const int gridRow[] = {1, 4, 5};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 9; ++c)
                QCOMPARE(grid->TextMatrix(gridRow[r], c), cells[r][c]);
        // Removes the results windows built above before cleanup ends the program.
        DestroyAdvResultsWindows();
    }

    // A summary total without a past total is the future report alone,
    // started afresh whatever the window's running amounts hold.
    void summaryTotalWithoutPast()
    {
        ClickTab(1);
        // Apr 2008 is the month after the present month, Mar 2008, so FUTURE period 1 covers just
        // that month.
        Pick("comStopFut", "Apr - 2008");
        Click(w->cmdSetPeriodParamsFut);
        // A PAST total of "0" stands for no past total. The running amounts are set to 999 so that
        // any leftover use of them would show in the result.
        w->txtResultsTotalPast->SetText(QStringLiteral("0"));
        w->CurrentCumulativeCost = w->CurrentCumulativeCostWithInterest = 999;
        // index starts at 7 here but at 0 for the standalone call. Equal output therefore shows
        // the summary restarts its numbering instead of continuing from the value passed in.
        qint16 index = 7;
        // 3 and 4 are drinking's PAST and FUTURE tab numbers.
        const QString total = ZoS_Results::BuildSummaryTotalDoc(w, false, index, 3, 4);
        qint16 alone = 0;
        QCOMPARE(total, ZoS_CombFunctions::BuildAdvResultsDocFuture(w, false, true, alone, 4));
        // Six a day at $3.03 gives the same $552.12 seen for FUTURE period 1 in
        // eachPeriodPricedInItsOwnUnit.
        QVERIFY(total.endsWith(QStringLiteral(
            "1 \t1 \tApr - 2008 \t6.00         \t$3.03            \t$552.12        \t$553.04        \t$552           \t$553          \r\n")));
    }
};

// QTEST_MAIN builds the application and runs the private slots in declaration order, with init and
// cleanup around each one.
QTEST_MAIN(TestDrinkingWindow)
#include "tst_drinking_window.moc"

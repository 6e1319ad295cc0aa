// The laziness, tobacco-use, internet-subscription and shopping windows
// driven as a user drives them: reached through the switch window, their
// lists, defaults and captions, the unit options, setting a period per day
// and per month, the month-by-month report, the procedures that total the
// first months of a period, the balloon help of one window, and the
// internet window's credit buttons. The present month is March 2008
// throughout; every amount is worked out by hand.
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
#include "shell/ZoS_Developer.h"
#include "sins/daily_cost/SlothingWindow.h"
#include "sins/daily_cost/TobaccoingWindow.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

// Prompts of the OK-only message boxes, recorded by CaptureMessage, which initTestCase installs
// for the whole run. init clears the list, and setPeriod requires it to stay empty.
QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }
// Each OK/Cancel question is recorded as "title|prompt". The title comes first, which is the form
// internetCreditButtons matches with startsWith.
QStringList g_questions;
bool g_answerOk = false;
// OK/Cancel hook. It records the question and answers with g_answerOk, so a test chooses the
// user's reply by setting that flag before clicking.
bool AnswerBox(const QString &prompt, const QString &title)
{
    g_questions << title + QLatin1Char('|') + prompt;
    return g_answerOk;
}

// The separator that ends every block in the document-style reports: 88 underscores followed by
// CRLF.
const QString Rule = QString(88, u'_') + QStringLiteral("\r\n");

// What the four windows show, as their designs give it.
struct SinFacts {
    int index;
    const char *name;
    const char *tabWord;          // in the tab captions
    const char *titleWord;
    // True when the PAST tab opens with the per-month unit chosen. This decides whether the
    // default amount shown is $600 or $20.
    bool perMonthFirst;
    // The money list has the same length in both units. MoneyList uses this count for the per-day
    // and per-month summaries alike.
    int entries;                  // money list per unit
    const char *lastPerDay;
    const char *lastPerMonth;
    const char *unitCaption;      // "<...>, Per Day" / ", Per Month"
    const char *startFrame;
    const char *stopFrame;
    const char *amountFrame;
    const char *increaseFrame;
    const char *increaseLabel;    // control name without the tab ending
    const char *increaseCaption;
    const char *enableFrame;      // control name without the tab ending
    const char *enableCaption;
    const char *detailedResults;  // the TOTAL tab's summary-total label
    const char *resultsWord;      // "<...> Results - SpreadSheet Style"
};

// The order here is the order of the data rows: laziness, tobacco, internet, shopping.
const SinFacts Facts[] = {
    {7, "Slothing", "Ulvethra", "Ulvethra", true, 141, "$500", "$15000", "Ulvethra", ": Date Laziness Started",
     ": Date Laziness Stopped", ": Laziness Related Cost", ": Laziness Related Cost Change", "lblSlothPercentIncrease",
     "Yearly Increase In Slothing Rate", "frmEnableDisable", "Enable/Disable Periods of Laziness", "Laziness",
     "Sloth"},
    {9, "Tobaccoing", "Kestravin", "Kestravin", false, 221, "$2500", "$75000", "Kestravin",
     ": Date Started Using Tobacco", ": Date Stopped Using Tobacco", ": Tobacco Cost", ": Tobacco Cost Change",
     "lblTobaccoPercentIncrease", "Yearly % Increase in Tobacco Cost", "frmEnableDisable",
     "Enable/Disable Periods of Tobacco Use", "Tobacco Use", "Tobacco"},
    {10, "Interring", "Jorvallis (Subs)", "Jorvallis", true, 141, "$500", "$15000", "Jorvallis",
     ": Date Bought Internet Subs", ": Date Cancelled Internet Subs", ": Internet Subscription Costs",
     ": Internet Sub Cost Change", "lblInternetPercentIncrease", "Yearly Increase In Internet Sub Rate",
     "frmEnableDisable", "Enable/Disable Periods of Internet Sub", "Internet Subs", "Internet"},
    {11, "Shopping", "Wendravel", "Wendravel", false, 141, "$500", "$15000", "Cost of Excess Shopping",
     ": Date Started Shopping", ": Date Stopped Shopping", ": Shopping Costs", ": Shopping Cost Change",
     "lblShopPercentIncrease", "Yearly Increase Cost (%) For Shopping", "frmEnableDisableShopping",
     "Enable/Disable Periods of Shopping", "Shopping", "Shopping "},
};

// Linear search by sin index. An index not in the table aborts the whole run through qFatal
// instead of returning a reference to nothing.
const SinFacts &FactsOf(int index)
{
    for (const SinFacts &f : Facts)
        if (f.index == index)
            return f;
    qFatal("no sin %d", index);
}

// Short helper turning the UTF-8 literals of the tables into QString for comparisons.
QString S(const char *text) { return QString::fromUtf8(text); }

// The report words of each window: line 1's results text, lines 3 to 8 of a
// month block, line 4 of a PAST parameter block and the column header.
struct ReportWords {
    int index;
    const char *results;
    std::array<const char *, 6> monthLines;
    const char *amountLinePast;
    const char *header;
    const char *gridPerDay;       // the grid's fourth column
};

// The headers are kept byte for byte, tabs and padding included, because report() compares the
// whole document text with QCOMPARE.
const ReportWords Words[] = {
    {7, " Slothing Results for the Beginning to End of ",
     {" Sloths Per Day: ", " Cost of a Sloth: ", " Out of Pocket Monthly Ulvethra: ",
      " Monthly Cost of Sloths Including Interest for Month: ", " Cumulative Cost of Sloths Thru Month: ",
      " Cumulative Cost of Sloths Thru Month with Interest: "},
     "Slothing Cost Per Day During Period: ",
     "Index\tPeriod\tEval.           \tLaziness       \tLaziness         \tLaziness Cost:     \tCumulative         \tCumulative          \r\n"
     "     \t      \tMonth           \tCost           \tCost                \tMonth With         \tLaziness Cost:    \tSlothing Cost       \r\n"
     "     \t      \t                \tPer Day        \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
     "     \t      \t                \t               \tOut of             \t                   \tOut of             \tWith                \r\n"
     "     \t      \t                \t               \tPocket             \t                   \tPocket             \tInterest            \r\n"
     "\r\n",
     "Ulvethra Per Day"},
    {9, " Tobaccoing Results for the Beginning to End of ",
     {" Tobaccos Per Day: ", " Cost of a Tobacco: ", " Out of Pocket Monthly Kestravin: ",
      " Monthly Cost of Tobacco Including Interest for Month: ", " Cumulative Cost of Tobacco Thru Month: ",
      " Cumulative Cost of Tobacco Thru Month with Interest: "},
     "Tobaccoing Cost Per Day During Period: ",
     "Index\tPeriod\tEval.           \tTobacco             \tTobacco               \tTobaccoing Cost:     \tCumulative         \tCumulative          \r\n"
     "     \t      \tMonth           \tCost           \tCost                \tMonth With         \tTobacco Cost:         \tTobacco Cost           \r\n"
     "     \t      \t                \tPer Day        \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
     "     \t      \t                \t               \tOut of             \t                   \tOut of             \tWith                \r\n"
     "     \t      \t                \t               \tPocket             \t                   \tPocket             \tInterest            \r\n"
     "\r\n",
     "Tobacco Cost Per Day"},
    {10, " Interring Results for the Beginning to End of ",
     {" Internets Per Day: ", " Cost of a Internet: ", " Out of Pocket Monthly Jorvallis: ",
      " Monthly Cost of Internets Including Interest for Month: ", " Cumulative Cost of Internets Thru Month: ",
      " Cumulative Cost of Internets Thru Month with Interest: "},
     "Interring Cost Per Day During Period: ",
     "Index\tPeriod\tEval.           \tInterring         \tInterring           \tInterring Cost:     \tCumulative         \tCumulative          \r\n"
     "     \t      \tMonth           \tCost           \tCost                \tMonth With         \tInterring Cost:     \tInterring Cost       \r\n"
     "     \t      \t                \tPer Day        \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
     "     \t      \t                \t               \t\tOut of             \t                   \tOut of             \tWith                \r\n"
     "     \t      \t                \t               \t\tPocket             \t                   \tPocket             \tInterest            \r\n"
     "\r\n",
     "Internet Subscriptions Cost Per Day"},
    {11, " Shopping Results for the Beginning to End of ",
     {" Shops Per Day: ", " Wendravel: ", " Out of Pocket Monthly Wendravel: ",
      " Monthly Wendravel Including Interest for Month: ", " Cumulative Wendravel Thru Month: ",
      " Cumulative Wendravel Thru Month with Interest: "},
     "Shopping Cost Per Day During Period: ",
     "Index\tPeriod\tEval.           \tShopping             \tShopping               \tShopping Cost:     \tCumulative         \tCumulative          \r\n"
     "     \t      \tMonth           \tCost           \tCost                \tMonth With         \tShopping Cost:         \tShopping Cost           \r\n"
     "     \t      \t                \tPer Day        \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
     "     \t      \t                \t               \t\tOut of             \t                   \tOut of             \tWith                \r\n"
     "     \t      \t                \t               \t\tPocket             \t                   \tPocket             \tInterest            \r\n"
     "\r\n",
     "Shopping Per Day"},
};

// Same lookup as FactsOf, over the report words instead.
const ReportWords &WordsOf(int index)
{
    for (const ReportWords &w : Words)
        if (w.index == index)
            return w;
    qFatal("no sin %d", index);
}

} // namespace

// Drives four daily-cost windows through the shell. init and cleanup start and end a program
// around every test function and data row, so each starts from the window's first visit.
class TestDailyCostMoreWindows : public QObject {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;
    // The window currently driven. It is set by Open or directly by a test, and cleared in
    // cleanup.
    SinWindow *w = nullptr;

    // The sin's window, reached through the switch window from the smoking window.
    bool Open(int sinIndex)
    {
        SwitchTo(smoking, sinIndex);
        w = SinWindowFor(sinIndex);
        if (!w || !w->isVisible() || !QTest::qWaitForWindowExposed(w))
            return false;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    // Member wrappers of the SinWindowDriver calls, bound to w, matching what WindowUnderTest
    // offers.
    Platform::ComboBox *Combo(const QString &name) { return Control<Platform::ComboBox>(w, name); }
    void Click(QAbstractButton *b) { SinWindowDriver::Click(b); }
    void Click(const QString &name) { SinWindowDriver::Click(w, name); }
    void ClickTab(int tab) { SinWindowDriver::ClickTab(w, tab); }
    void Pick(const QString &combo, const QString &entry) { SinWindowDriver::Pick(w, combo, entry); }
    // Same summary as SinWindowDriver::ListSummary, looked up by control name on w.
    QString ListSummary(const QString &name)
    {
        const Platform::ComboBox *c = Combo(name);
        return QStringLiteral("%1 entries %2 .. %3, shows %4")
            .arg(c->ListCount())
            .arg(c->List(0), c->List(c->ListCount() - 1), c->Text());
    }
    // The money list as the tab shows it: its size, first and last entries and the entry shown.
    static QString MoneyList(const SinFacts &f, bool perMonth, const char *shown)
    {
        return QStringLiteral("%1 entries $0 .. %2, shows %3")
            .arg(f.entries)
            .arg(S(perMonth ? f.lastPerMonth : f.lastPerDay), S(shown));
    }
    // One data row per Facts entry, tagged Slothing, Tobaccoing, Interring and Shopping.
    static void AddSinColumn()
    {
        QTest::addColumn<int>("sin");
        for (const SinFacts &f : Facts)
            QTest::newRow(f.name) << f.index;
    }

private slots:
    // Runs once for the whole run: the present day becomes 15 Mar 2008 and OK boxes go to
    // CaptureMessage.
    void initTestCase() { StartTestRun(CaptureMessage); }

    // Captured texts are cleared before each function or row, so checks see only what that test
    // raised.
    void init()
    {
        g_messages.clear();
        g_questions.clear();
        smoking = ShellFixture::StartProgram();
    }

    // The OK/Cancel hook is removed, so that AnswerBox, set by internetCreditButtons, does not
    // answer questions in later tests.
    void cleanup()
    {
        ShellFixture::EndProgram();
        Platform::SetMsgBoxOkCancelHook(nullptr);
        w = nullptr;
    }

    // ------------------------------------------------------------ first visit

    void firstVisit_data() { AddSinColumn(); }
    void firstVisit()
    {
        QFETCH(int, sin);
        const SinFacts &f = FactsOf(sin);
        QVERIFY(Open(sin));
        // The sin's PAST tab number. The FUTURE tab is one more, as futureReload checks: laziness
        // (7) uses 15 and 16, shopping (11) uses 23 and 24.
        const qint16 t = qint16(2 * sin + 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("The \"%1\"").arg(S(f.titleWord)));
        QCOMPARE(CurrentSinName, S(f.name));
        QCOMPARE(CurrentSinTab, t);
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(0), QStringLiteral("PAST %1").arg(S(f.tabWord)));
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(2), QStringLiteral("TOTAL (PAST AND FUTURE) %1").arg(S(f.tabWord)));
        QCOMPARE(w->frmResultsPast->title(), QStringLiteral("Past %1 Results").arg(S(f.titleWord)));

        // Each frame title is "Past Period 1" followed by the design's suffix, for example "Past
        // Period 1: Date Laziness Started".
        QCOMPARE(w->frmSetStartPast->title(), QStringLiteral("Past Period 1") + S(f.startFrame));
        QCOMPARE(w->frmSetStopPast->title(), QStringLiteral("Past Period 1") + S(f.stopFrame));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1") + S(f.amountFrame));
        QCOMPARE(w->frmCostChangePast->title(), QStringLiteral("Past Period 1") + S(f.increaseFrame));
        QCOMPARE(Control<QLabel>(w, S(f.increaseLabel) + "Past")->text(), S(f.increaseCaption));
        QCOMPARE(Control<QGroupBox>(w, S(f.enableFrame) + "Past")->title(), S(f.enableCaption));
        QCOMPARE(w->lblSummaryButtonsTot->text(),
                 QStringLiteral("Detailed Results on (Past + Future) %1").arg(S(f.detailedResults)));
        QCOMPARE(w->comStartPast->toolTip(), QStringLiteral("Start %1 Date for Period").arg(S(f.name)));

        // The unit the window was designed with, its list, and the default rates.
        const bool perMonth = f.perMonthFirst;
        QCOMPARE(Control<Platform::OptionButton>(w, "optPerMonthPast")->Value(), perMonth);
        QCOMPARE(Control<Platform::OptionButton>(w, "optPerDayPast")->Value(), !perMonth);
        QCOMPARE(Control<QLabel>(w, "lblCostOfPast")->text(),
                 S(f.unitCaption) + (perMonth ? QStringLiteral(", Per Month") : QStringLiteral(", Per Day")));
        // Position 20 of the list: $20 a day, or 20 × 30 = $600 a month.
        QCOMPARE(ListSummary("comCostofPast"), MoneyList(f, perMonth, perMonth ? "$600" : "$20"));
        QCOMPARE(ListSummary("comPercentIncreasePast"), QStringLiteral("101 entries 0% .. 100%, shows 5%"));
        QCOMPARE(ListSummary("comInterestRate1Past"), QStringLiteral("101 entries 0% .. 100%, shows 5%"));
        QCOMPARE(ListSummary("comInflationRate1Past"), QStringLiteral("101 entries 0% .. 100%, shows 3%"));

        // Period 1 holds what the tab shows; the others position 20 per day.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(SinParameters[t].Index[k], qint16(20));
            QCOMPARE(SinParameters[t].Mode[k], k > 1 || !perMonth);
            // All four periods start as first visits, included and not yet set.
            QVERIFY(PeriodFirstVisit[k][t] && PeriodIncluded[k][t] && !PeriodSet[k][t]);
            QCOMPARE(PeriodPercentIncrease[k][t], QStringLiteral("5%"));
        }
        // The FUTURE tab is filled when it is first opened.
        QCOMPARE(Combo("comCostofFut")->ListCount(), 0);
        QVERIFY(!Platform::Visible(w->txtResultsTotalFut));
        // A window designed on its TOTAL tab changed to PAST when first shown,
        // which filled the TOTAL tab's rate lists; the others wait for a tab change.
        const bool designedOnTotal = sin == 7 || sin == 10;
        QCOMPARE(w->comInterestRateFutureDateTot->ListCount(), designedOnTotal ? 101 : 0);
        QCOMPARE(w->comInterestRateFutureDateTot->Text(), QStringLiteral("5%"));
        if (!designedOnTotal) {
            // Opening the TOTAL tab fills its lists for the windows that were not designed on it.
            ClickTab(2);
            QCOMPARE(w->comInflationRateFutureDateTot->ListCount(), 101);
            QCOMPARE(w->comInflationRateFutureDateTot->Text(), QStringLiteral("3%"));
        }
    }

    // ------------------------------------------------------------ unit options

    // The other unit shows the entry at the period's stored position; an
    // amount picked but not set is given up.
    void unitSwitch_data() { AddSinColumn(); }
    void unitSwitch()
    {
        QFETCH(int, sin);
        const SinFacts &f = FactsOf(sin);
        QVERIFY(Open(sin));
        const bool perMonth = f.perMonthFirst;
        // The amount is picked but not Set, so it is never stored in the period.
        Pick("comCostofPast", perMonth ? "$1350" : "$45");
        // The Set button is disabled first, so that the unit click must be what enables it again.
        Platform::SetEnabled(w->cmdSetPeriodParamsPast, false);
        Click(perMonth ? "optPerDayPast" : "optPerMonthPast");
        QVERIFY(Platform::Enabled(w->cmdSetPeriodParamsPast));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1") + S(f.amountFrame));
        QCOMPARE(Control<QLabel>(w, "lblCostOfPast")->text(),
                 S(f.unitCaption) + (perMonth ? QStringLiteral(", Per Day") : QStringLiteral(", Per Month")));
        // The other unit shows stored position 20 ($20 a day or $600 a month), not the picked
        // amount converted.
        QCOMPARE(ListSummary("comCostofPast"), MoneyList(f, !perMonth, perMonth ? "$20" : "$600"));
        // Switching back shows the stored default again. The $1350 or $45 picked earlier is lost.
        Click(perMonth ? "optPerMonthPast" : "optPerDayPast");
        QCOMPARE(Combo("comCostofPast")->ListCount(), f.entries);
        QCOMPARE(Combo("comCostofPast")->Text(), perMonth ? QStringLiteral("$600") : QStringLiteral("$20"));
        // Position 51 is the first $5 step: $55 a day, $1650 a month.
        QCOMPARE(Combo("comCostofPast")->List(51), perMonth ? QStringLiteral("$1650") : QStringLiteral("$55"));
    }

    // Reopening the FUTURE tab before its period 1 is set loads it afresh in
    // the unit the user left it in: the amount list of that unit, filled
    // once, its default shown, and period 1 stored as shown.
    void futureReload_data() { AddSinColumn(); }
    void futureReload()
    {
        QFETCH(int, sin);
        const SinFacts &f = FactsOf(sin);
        QVERIFY(Open(sin));
        ClickTab(1);
        // The FUTURE tab's number is 2 × sin + 2, one above the PAST tab's.
        QCOMPARE(CurrentSinTab, qint16(2 * sin + 2));
        QCOMPARE(w->frmSetStartFut->title(), QStringLiteral("Future Period 1") + S(f.startFrame));
        const QString shown = f.perMonthFirst ? QStringLiteral("$600") : QStringLiteral("$20");
        QCOMPARE(Combo("comCostofFut")->Text(), shown);
        // The unit and the yearly rise are changed without Set, then the tab is left and opened
        // again to force the reload.
        Click(f.perMonthFirst ? "optPerDayFut" : "optPerMonthFut");
        Pick("comPercentIncreaseFut", "9%");
        ClickTab(0);
        ClickTab(1);
        // The reload keeps the unit the user chose, but shows that unit's default amount.
        QCOMPARE(Control<Platform::OptionButton>(w, "optPerMonthFut")->Value(), !f.perMonthFirst);
        QCOMPARE(Control<QLabel>(w, "lblCostOfFut")->text(),
                 S(f.unitCaption) + (f.perMonthFirst ? QStringLiteral(", Per Day") : QStringLiteral(", Per Month")));
        QCOMPARE(ListSummary("comCostofFut"), MoneyList(f, !f.perMonthFirst, f.perMonthFirst ? "$20" : "$600"));
        // The 9% picked earlier is dropped; the list is rebuilt with its default of 5%.
        QCOMPARE(ListSummary("comPercentIncreaseFut"), QStringLiteral("101 entries 0% .. 100%, shows 5%"));
        QCOMPARE(Combo("comInterestRate1Fut")->ListCount(), 101);
        // Period 1 stores the unit shown. Mode is true (per day) exactly for the windows that
        // began per month and were switched away.
        QCOMPARE(SinParameters[2 * sin + 2].Mode[1], f.perMonthFirst);
    }

    // ------------------------------------------------------------ setting a period

    void setPeriod_data()
    {
        // Each row covers thirteen months: Mar 2007 to Mar 2008 on the PAST tab, or Apr 2008 to
        // Apr 2009 on the FUTURE tab.
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("cumulative");
        // Thirteen months at the default amount rising 5% a year, saved at 5% - 3%.
        // $600 a month: 602.50, 605.01, ... 633.33, together 8,031.33, with
        // interest 8,124.87. $20 a day: 610.94, 613.48, ... 642.19, together
        // 8,143.78, with interest 8,238.63.
        QTest::newRow("laziness, past, per month") << 7 << false << "$8,031" << "$8,125";
        QTest::newRow("tobacco, past, per day") << 9 << false << "$8,144" << "$8,239";
        QTest::newRow("internet, future, per month") << 10 << true << "$8,031" << "$8,125";
        QTest::newRow("shopping, future, per day") << 11 << true << "$8,144" << "$8,239";
    }

    void setPeriod()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(QString, cost);
        QFETCH(QString, cumulative);
        const SinFacts &f = FactsOf(sin);
        QVERIFY(Open(sin));
        const QString T = future ? QStringLiteral("Fut") : QStringLiteral("Past");
        // The FUTURE start keeps its default, April 2008, and only the stop moves. The PAST stop
        // keeps March 2008, the present month, and only the start moves back a year.
        if (future) {
            ClickTab(1);
            Pick("comStopFut", "Apr - 2009");
        } else {
            Pick("comStartPast", "Mar - 2007");
        }
        Click("cmdSetPeriodParams" + T);
        // A valid period must be set without any message box.
        QVERIFY(g_messages.isEmpty());
        // TabOf gives the controls of the PAST or the FUTURE tab, so the same checks serve both
        // rows.
        PeriodTab &t = w->TabOf(future);
        QCOMPARE(t.txtResultsPeriod[1]->Text(), cost);
        QCOMPARE(t.txtCumulativeResultsPeriod[1]->Text(), cumulative);
        // With only period 1 set, the tab's total equals that period's cost.
        QCOMPARE(t.txtResultsTotal->Text(), cost);
        QCOMPARE(t.optTimePeriod[1]->text(),
                 future ? QStringLiteral("Future Period 1 SET to Dates: (Apr - 2008) to (Apr - 2009)")
                        : QStringLiteral("Past Period 1 SET to Dates: (Mar - 2007) to (Mar - 2008)"));

        Click(t.cmdAdvResultsSpd);
        QCOMPARE(frmAdvResultsSpd()->windowTitle(), S(f.resultsWord) + QStringLiteral(" Results - SpreadSheet Style"));
        // A header row plus one row per month: 1 + 13 = 14.
        QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->Rows(), 14);
        Click(t.cmdAdvResultsDoc);
        QCOMPARE(frmAdvResultsDoc()->windowTitle(),
                 S(f.resultsWord) + QStringLiteral(" Results - Document Style (Rich Text Format)"));

        // The combined results pick the sin's row up.
        QTest::mouseClick(w->cmdCombinedResults, Qt::LeftButton);
        CombResWindow *c = frmCombRes();
        QCOMPARE((future ? c->txtOopFutSins : c->txtOopPastSins)[sin]->Text(), cost);
        // The report windows are destroyed so that later tests find none left open.
        DestroyAdvResultsWindows();
    }

    // ------------------------------------------------------------ reports

    // PAST period 1 Jan - Feb 2007 at $20 a day rising 5% a year, saved at
    // 5% - 3%: 610.94 and 613.48. Period 2, Apr 2007, is set but switched
    // off, at 6% - 2%. Period 3, Jun 2007, $10 a day, 0%: 304.20. March and
    // May are gaps, at the rates of the period before them.
    void report_data() { AddSinColumn(); }
    // Builds the PAST reports of three periods directly and compares the whole spreadsheet text,
    // parts of the document text and cells of the grid.
    void report()
    {
        QFETCH(int, sin);
        const ReportWords &words = WordsOf(sin);
        QVERIFY(Open(sin));
        // SinTabPast gives the PAST tab number, 2 × sin + 1.
        const qint16 t = w->SinTabPast();
        // start, stop, savings, inflation, yearly rise, amount position, per day; no prices
        ReportFixture::SetPeriod(w, false, 1, {"Jan - 2007", "Feb - 2007", "5%", "3%", "5%", 20, true, "", "", true},
                                 true);
        ReportFixture::SetPeriod(w, false, 2, {"Apr - 2007", "Apr - 2007", "6%", "2%", "5%", 20, true, "", "", true},
                                 false);
        ReportFixture::SetPeriod(w, false, 3, {"Jun - 2007", "Jun - 2007", "5%", "3%", "0%", 10, true, "", "", true},
                                 true);

        // Parameter block of an enabled period. Only periods 1 and 3 get one, since the
        // switched-off period 2 is left out of the text.
        auto block = [&](int k, const char *start, const char *stop, const char *amount) {
            return QStringLiteral("Past Period %1 Set and Enabled and has the following Parmeters:\r\n"
                                  "Start %2 Date for Period is: %3\r\n"
                                  "Stop %2 Date for Period is: %4\r\n"
                                  "%5%6\r\n"
                                  "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
                                  "Yearly Inflation Rate: 3%\r\n")
                       .arg(k)
                       .arg(S(FactsOf(sin).name), S(start), S(stop), S(words.amountLinePast), S(amount))
                + Rule;
        };
        // Out-of-pocket totals: 610.94 + 613.48 = 1,224.42, shown as $1,224; then + 304.20 =
        // 1,528.62, shown as $1,529. The interest column keeps growing in the months without cost:
        // 2.05, 4.10, 4.11.
        const QString rows = QStringLiteral(
            "1 \t1 \tJan - 2007 \t20.00        \t$610.94        \t$611.96        \t$611           \t$612          \r\n"
            "2 \t1 \tFeb - 2007 \t20.00        \t$613.48        \t$615.52        \t$1,224         \t$1,227        \r\n"
            "3 \tN/A \tMar - 2007 \t0.00         \t$0.00            \t$2.05          \t$1,224         \t$1,230        \r\n"
            "4 \t2 \tApr - 2007 \t0.00         \t$0.00            \t$4.10          \t$1,224         \t$1,234        \r\n"
            "5 \tN/A \tMay - 2007 \t0.00         \t$0.00            \t$4.11          \t$1,224         \t$1,238        \r\n"
            "6 \t3 \tJun - 2007 \t10.00        \t$304.20        \t$306.77        \t$1,529         \t$1,545        \r\n");
        // index is passed by reference and comes back as the number of month rows written, 6 for
        // January to June.
        qint16 index = 0;
        const QString csv = ZoS_CombFunctions::BuildAdvResultsDocPast(w, false, true, index, t);
        QCOMPARE(csv, block(1, "Jan - 2007", "Feb - 2007", "20.00") + block(3, "Jun - 2007", "Jun - 2007", "10.00")
                          + S(words.header) + rows);
        QCOMPARE(index, qint16(6));

        const QString doc = ZoS_CombFunctions::BuildAdvResultsDocPast(w, true, true, index, t);
        const auto &L = words.monthLines;
        QVERIFY(doc.contains(QStringLiteral(" Month Number 1:") + S(words.results)
                             + QStringLiteral("Jan - 2007 of Period 1\r\n"
                                              " Period 1: Jan - 2007 to Feb - 2007\r\n")
                             + S(L[0]) + QStringLiteral("20.00       \r\n") + S(L[1])
                             + QStringLiteral("$20.08          \r\n") + S(L[2]) + QStringLiteral("$610.94       \r\n")
                             + S(L[3]) + QStringLiteral("$611.96       \r\n") + S(L[4])
                             + QStringLiteral("$611          \r\n") + S(L[5]) + QStringLiteral("$612          \r\n")
                             + Rule));
        // The switched-off period names itself; a gap ends with its month.
        QVERIFY(doc.contains(QStringLiteral(" Month Number 4:") + S(words.results)
                             + QStringLiteral("Apr - 2007 of Period 2\r\n"
                                              " Period 2: Apr - 2007 to Apr - 2007\r\n")
                             + S(L[0]) + QStringLiteral("0.00        \r\n") + S(L[1])
                             + QStringLiteral("N/A             \r\n") + S(L[2])
                             + QStringLiteral("$0.00           \r\n")));
        // A gap month's results line ends with the month alone, with no "of Period" part.
        QVERIFY(doc.contains(QStringLiteral(" Month Number 5:") + S(words.results)
                             + QStringLiteral("May - 2007\r\n Period 2: Apr - 2007 to Jun - 2007\r\n")));

        // The grid: whole units in the interest column, a bare zero cost outside the periods.
        ZoS_CombFunctions::BuildAdvResultsSpdPast(w, true, true, w->CurrentIndexSub, t);
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        // A header row plus six month rows.
        QCOMPARE(grid->Rows(), 7);
        QCOMPARE(grid->Cols(), 8);
        QCOMPARE(grid->TextMatrix(0, 3), S(words.gridPerDay));
        // The grid shows interest in whole dollars ($612 where the text shows $611.96). Outside a
        // period the cost reads "0" and "$0".
        const QStringList cells[] = {
            {"1 ", "1 ", "Jan - 2007 ", "20.00        ", "$610.94      ", "$612        ", "$611           ",
             "$612          "},
            {"3 ", "N/A ", "Mar - 2007 ", "0            ", "$0 ", "$2          ", "$1,224         ",
             "$1,230        "},
            {"4 ", "2 ", "Apr - 2007 ", "0            ", "$0 ", "$4          ", "$1,224         ",
             "$1,234        "},
            {"6 ", "3 ", "Jun - 2007 ", "10.00        ", "$304.20      ", "$307        ", "$1,529         ",
             "$1,545        "},
        };
        // The rows checked: a month of period 1, a gap, the switched-off month and period 3.
        const int gridRow[] = {1, 3, 4, 6};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 8; ++c)
                QCOMPARE(grid->TextMatrix(gridRow[r], c), cells[r][c]);
        DestroyAdvResultsWindows();
    }

    // The laziness and tobacco windows total the first MIP months of a
    // period with interest: $10 a day rising 5%, saved at 5% - 3%, costs
    // 305.47, 306.74 and 308.02; with interest 305.98, 613.74, 923.30.
    void totalOfFirstMonths_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        QTest::addColumn<double>("months");
        QTest::addColumn<double>("total");
        // Period 2 covers Jan to Mar 2020. A whole 3.0 sums all three months, giving 923.30.
        QTest::newRow("laziness, future, 3 months") << 7 << true << 3.0 << 923.2965823864;
        // 2.5 months counts only the first two months, giving 613.74.
        QTest::newRow("tobacco, past, 2.5 months (to 2)") << 9 << false << 2.5 << 613.7403151944;
        // Less than one whole month counts no month, so the result is exactly zero.
        QTest::newRow("laziness, past, 0.4 months (none)") << 7 << false << 0.4 << 0.0;
    }

    void totalOfFirstMonths()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(double, months);
        QFETCH(double, total);
        // The window is fetched without Open; these procedures are called directly, so it need not
        // be shown.
        SinWindow *window = SinWindowFor(sin);
        ReportFixture::SetPeriod(window, future, 2, {"Jan - 2020", "Mar - 2020", "5%", "3%", "5%", 10, true, "", "", true},
                                 true);
        double result = 0;
        // qobject_cast picks the window's own procedure. Only the laziness and tobacco windows
        // have one, and any other window would leave the result at 0.
        if (auto *sloth = qobject_cast<SlothingWindow *>(window))
            result = future ? sloth->TotalUlvethraInCurrentPeriodFuture(months, 3, 2)
                            : sloth->TotalCostInCurrentPeriodPast(months, 3, 2);
        else if (auto *tobacco = qobject_cast<TobaccoingWindow *>(window))
            result = future ? tobacco->TotalKestravinInCurrentPeriodFuture(months, 3, 2)
                            : tobacco->TotalCostInCurrentPeriodPast(months, 3, 2);
        // The amounts are compared within 1e-6, not exactly, because they are doubles built by
        // repeated multiplication.
        QVERIFY(qAbs(result - total) < 1e-6);
    }

    // ------------------------------------------------------------ button row

    // The shopping window's balloon help switches its own tips only.
    void balloonHelpOfOneWindow()
    {
        // The tobacco window is opened first, and the switch window then leads from it to the
        // shopping window.
        QVERIFY(Open(9));
        SinWindow *tobacco = w;
        SwitchTo(tobacco, 11);
        w = SinWindowFor(11);
        QVERIFY(w->isVisible());
        // Turning tips off on the shopping window must clear its own tips and leave the tobacco
        // window's tips and option unchanged.
        Click(w->optToolTipDisable);
        QVERIFY(w->frmDailyPast->toolTip().isEmpty());
        QVERIFY(!tobacco->frmDailyPast->toolTip().isEmpty());
        QVERIFY(tobacco->optToolTipEnable->Value());
        Click(w->optToolTipEnable);
        QVERIFY(!w->frmDailyPast->toolTip().isEmpty());
    }

    // The internet window's hidden credit button: uncovered by its TOTAL
    // panel, asking first; Restore Program brings the window back.
    void internetCreditButtons()
    {
        // OK/Cancel questions go to AnswerBox, and the credit delay is set to 0 for the test.
        Platform::SetMsgBoxOkCancelHook(AnswerBox);
        ZoS_Developer::SetTestDelay(0);
        QVERIFY(Open(10));
        // The shopping window has neither credit button at all; its pointers are null.
        QVERIFY(!SinWindowFor(11)->cmdRevealDeveloper && !SinWindowFor(11)->cmdRestoreProgram);
        QVERIFY(!Platform::Visible(w->cmdRevealDeveloper) && !Platform::Visible(w->cmdRestoreProgram));
        // The Restore button sits in the Exit button's column and is 300 units shorter, measured
        // with the Platform geometry helpers.
        QCOMPARE(Platform::Left(w->cmdRestoreProgram), Platform::Left(w->cmdExit));
        QCOMPARE(Platform::Height(w->cmdRestoreProgram), Platform::Height(w->cmdExit) - 300);

        ClickTab(2);
        // A double-click on the TOTAL tab's panel, index 2, uncovers the hidden button inside that
        // panel.
        QTest::mouseDClick(w->SSPanel_BackColor[2], Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Platform::Visible(w->cmdRevealDeveloper));
        QVERIFY(w->SSPanel_BackColor[2]->rect().contains(w->cmdRevealDeveloper->geometry()));
        QCOMPARE(Platform::Width(w->cmdRevealDeveloper), 60);

        // Cancel: exactly one question is asked, no credits start and the tabs stay visible.
        g_answerOk = false;
        QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
        QCOMPARE(g_questions.size(), 1);
        QVERIFY(g_questions[0].startsWith(QStringLiteral("Program Writer/Developer Identification|Clicking OK")));
        QVERIFY(!ZoS_Developer::CreditsRunning(w) && Platform::Visible(w->SSTab_PastFutureSwitch));

        // OK: QTRY waits until the credits have stopped running. Then the Restore button is
        // showing and the tabs are hidden.
        g_answerOk = true;
        QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
        QTRY_VERIFY(!ZoS_Developer::CreditsRunning(w));
        QVERIFY(Platform::Visible(w->cmdRestoreProgram) && !Platform::Visible(w->SSTab_PastFutureSwitch));
        QVERIFY(ZoS_Developer::CreditText(w).contains(QStringLiteral("Thanks For Using Our Programs")));
        // Restore brings the tabs and the Exit button back and hides both credit buttons again.
        QTest::mouseClick(w->cmdRestoreProgram, Qt::LeftButton);
        QTRY_VERIFY(!ZoS_Developer::CreditsRunning(w));
        QVERIFY(Platform::Visible(w->SSTab_PastFutureSwitch) && Platform::Enabled(w->cmdExit));
        QVERIFY(!Platform::Visible(w->cmdRevealDeveloper) && !Platform::Visible(w->cmdRestoreProgram));
        // The delay is set back to -1 before the test ends, since SetTestDelay is not reset in
        // cleanup.
        ZoS_Developer::SetTestDelay(-1);
    }
};

// QTEST_MAIN builds the application and runs the slots. initTestCase runs once, and init and
// cleanup run around each function and data row.
QTEST_MAIN(TestDailyCostMoreWindows)
#include "tst_daily_cost_more_windows.moc"

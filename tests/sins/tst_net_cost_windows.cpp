// The coffee and water windows driven as a user drives them: reached through
// the switch window, their lists and defaults, the guard between the gross
// and the reasonable price, setting and restoring periods, and one
// month-by-month report per window and tab. The present month is March 2008
// throughout; all amounts are worked out by hand from the month formula
// (gross - reasonable) x (1 + 10% / 12)^m x count x 30.42, saved at 5% - 3%.
#include <QAbstractItemView>
#include <QtTest>

#include "../results/ReportFixture.h"
#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Grid.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "shell/ToolTipMod.h"
#include "sins/net_cost/CoffeeingWindow.h"
#include "sins/net_cost/WateringWindow.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

// Collects every prompt that reaches the message hook during a test. init empties it, so setPeriod
// and periodComesBackWithItsPrices can check that setting a period raised no message at all.
QStringList g_messages;
// The hook that initTestCase installs through StartTestRun. It keeps only the prompt; the second
// argument is ignored.
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

// The closing line of every descriptive block in a report: 88 underscores and CRLF, 90 characters.
// Block searches for it to find where a block ends, and report appends it to each expected block.
const QString Rule = QString(88, u'_') + QStringLiteral("\r\n");

} // namespace

// The second base is inherited privately, as class bases are by default. The driver's members
// (window, OpenSin, Pick, Click, ClickTab, Combo, ListSummary) are then called as this fixture's
// own. cleanup clears window after each test.
class TestNetCostWindows : public QObject, WindowUnderTest {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;

    // An unchecked cast of the driver's current window. It is valid only after Open with sin 3 or
    // 4, whose windows the tests treat as net-cost windows. It yields null while window is null.
    NetCostSinWindow *Net() { return static_cast<NetCostSinWindow *>(window); }
    // Opens a sin window the way the user does, starting from the smoking window that init obtains
    // from StartProgram.
    void Open(int sin)
    {
        // OpenSin sets window to the opened sin window. Net() checks that result on the next line.
        OpenSin(smoking, sin);
        // A failing QVERIFY inside a void helper returns from this helper only. The calling slot
        // is already marked failed but keeps running.
        QVERIFY(Net());
    }

    // The user opens a list and clicks one of its entries.
    void Choose(const QString &combo, const QString &entry)
    {
        // Combo looks the list up by its object name, so a misspelt name gives no list here.
        Platform::ComboBox *c = Combo(combo);
        // findText gives the entry's row, or -1 when the list lacks the entry. The message then
        // names both the list and the entry.
        const int i = c->findText(entry);
        QVERIFY2(i >= 0, qPrintable(combo + ": " + entry));
        // Opening the popup and clicking a row goes through the list's own selection path, unlike
        // Pick. priceGuard's rows show the difference: choosing $1.00 cuts the reasonable list at
        // once, while picking it leaves that to a later Enter.
        c->showPopup();
        QAbstractItemView *view = c->view();
        const QModelIndex item = view->model()->index(i, 0);
        // Scrolls the row into view so that visualRect returns a rectangle inside the viewport
        // that a click can hit.
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        // Confirms that the click landed on the intended row and closed the popup with that text.
        QCOMPARE(c->Text(), entry);
    }

    // The user tabs into a list.
    void Enter(const QString &combo)
    {
        // Focus goes to the tab bar first so that the next setFocus is a real change of focus. A
        // widget that already holds focus gets no new focus-in, and the window's reaction to
        // entering the list would then never run.
        window->SSTab_PastFutureSwitch->tabBar()->setFocus(Qt::TabFocusReason);
        Combo(combo)->setFocus(Qt::TabFocusReason);
        // Entering is what cuts the reasonable list down to prices below the gross one, as
        // priceGuard's "enter" rows show.
        QVERIFY(Combo(combo)->hasFocus());
    }

    // The descriptive block of a document that begins with the given line.
    static QString Block(const QString &doc, const QString &firstLine)
    {
        // The heading must match verbatim, spacing included, and be followed by CRLF. This is why
        // report's headings spell out single and double spaces exactly.
        const qsizetype at = doc.indexOf(firstLine + QStringLiteral("\r\n"));
        // A missing heading yields an empty string, so the caller's QCOMPARE fails and shows the
        // whole expected block.
        if (at < 0)
            return QString();
        // The length runs from the heading through the first rule after it, including that rule's
        // CRLF. For example, a heading at 100 and a rule at 400 give mid(100, 390).
        return doc.mid(at, doc.indexOf(Rule, at) + Rule.size() - at);
    }

    // The first column shared by the per-window data tables: 3 opens the coffee window and 4 opens
    // the water window.
    static void SinColumn()
    {
        QTest::addColumn<int>("sin");
    }

private slots:
    // Installs CaptureMessage once for the whole run, before any test starts the program.
    void initTestCase() { StartTestRun(CaptureMessage); }

    // Each test runs against a freshly started program, so globals such as SinParameters,
    // SinVisited and CurrentSinTab start over.
    void init()
    {
        g_messages.clear();
        // StartProgram returns the smoking window, from which Open reaches the other sin windows.
        smoking = ShellFixture::StartProgram();
    }

    // The results windows are destroyed before the program ends. Clearing window afterwards stops
    // the next test's Net() from reaching a destroyed window.
    void cleanup()
    {
        DestroyAdvResultsWindows();
        ShellFixture::EndProgram();
        window = nullptr;
    }

    // ------------------------------------------------------------ switching

    void firstVisit_data()
    {
        // Columns: name is the value of CurrentSinName; title appears in the window title, tab
        // text and TOTAL frame; unit is the noun used in labels; count is the default per-day
        // count; dateTip is the expected tooltip of the start-date list.
        SinColumn();
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("dateTip");
        QTest::newRow("coffee") << 3 << "Coffeeing" << "Ommelind" << "Coffee" << "3" << "";
        // Only the water window's start-date list carries a tooltip. The coffee row expects an
        // empty one.
        QTest::newRow("water") << 4 << "Watering" << "Pellivar" << "Water" << "4"
                               << "Start Water Drinking Date for Period";
    }

    void firstVisit()
    {
        QFETCH(int, sin);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, unit);
        QFETCH(QString, count);
        QFETCH(QString, dateTip);
        Open(sin);
        // The past tab number is 2 × sin + 1, giving 7 for coffee and 9 for water. The future tab
        // is the next number, 8 or 10, as futureReloadResetsTheTab checks.
        const qint16 past = qint16(2 * sin + 1);
        // The window's object name is fixed per sin and is not built from the title.
        QCOMPARE(window->objectName(), sin == 3 ? QStringLiteral("frmZoC1") : QStringLiteral("frmZoW1"));
        QCOMPARE(window->windowTitle(), QStringLiteral("The \"%1\"").arg(title));
        // Opening a window makes it current and selects its PAST tab, both in the globals and on
        // screen.
        QCOMPARE(CurrentSinName, name);
        QCOMPARE(CurrentSinTab, past);
        QCOMPARE(window->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(window->SSTab_PastFutureSwitch->tabText(1), QStringLiteral("FUTURE %1").arg(title));
        // Row 0, column sin of the balloon-help table holds this window's start-date frame, which
        // ties the table to the window just opened.
        QCOMPARE(ToolTipMod::ToolTipHandles[0][sin].Control.data(), static_cast<QWidget *>(window->frmSetStartPast));

        // The activity phrase, such as "Coffee Drinking", used by the enable/disable frame and the
        // summary label below.
        const QString activity = unit + QStringLiteral(" Drinking");
        QCOMPARE(window->frmSetStartPast->title(), QStringLiteral("Past Period 1: Date Started Buying %1").arg(unit));
        QCOMPARE(window->frmSetStopPast->title(), QStringLiteral("Past Period 1: Date Stopped Buying %1").arg(unit));
        QCOMPARE(window->frmDailyPast->title(), QStringLiteral("Past Period 1: %1 Cost").arg(unit));
        // The past cost-change title carries the sin name ("Coffeeing"), while the future one on
        // the next line carries the unit noun.
        QCOMPARE(window->frmCostChangePast->title(), QStringLiteral("Past Period 1: %1 Cost Change").arg(name));
        QCOMPARE(window->frmCostChangeFut->title(), QStringLiteral("Future Period 1: %1 Cost Change").arg(unit));
        // Control finds a child by the object name built here, for example
        // "frmEnableDisableCoffeeingPast".
        QCOMPARE(Control<QGroupBox>(window, "frmEnableDisable" + name + "Past")->title(),
                 QStringLiteral("Enable/Disable Periods of %1").arg(activity));
        QCOMPARE(Control<QGroupBox>(window, "frmSetTime" + name + "Period")->title(), QStringLiteral("Set Time Period"));
        QCOMPARE(window->lblSummaryButtonsPast->text(), QStringLiteral("Detailed Results on Past %1").arg(activity));
        QCOMPARE(window->lblSummaryButtonsTot->text(), QStringLiteral("Detailed Results on (Past + Future) %1").arg(unit));
        QCOMPARE(window->frmSummarytot->title(), QStringLiteral("TOTAL %1").arg(title));
        QCOMPARE(window->comStartPast->toolTip(), dateTip);

        // Label names are built from the unit too, for example "lblCoffeesPerDayPast" and
        // "lblCoffeeCostPast".
        QCOMPARE(Control<QLabel>(window, "lbl" + unit + "sPerDayPast")->text(), unit + QStringLiteral("s Per Day"));
        QCOMPARE(Control<QLabel>(window, "lbl" + unit + "CostPast")->text(), QStringLiteral("Cost Per %1").arg(unit));
        QCOMPARE(Net()->lblSubCostPast->text(), QStringLiteral("Subtract Reasonable Cost of a %1").arg(unit));
        QCOMPARE(Control<QLabel>(window, "lbl" + unit + "PercentIncreasePast")->text(),
                 QStringLiteral("Yearly Increase Cost (%) of %1").arg(unit));
        // Prices always rise by the yearly percentage: no price-mode options.
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("OptCigPercentCostIncreasePast")));
        // A new window counts per day, not per month.
        QVERIFY(Net()->optPerDayPast->Value() && !Net()->optPerMonthPast->Value());
        // The gross, reasonable and yearly-increase lists all start visible and enabled.
        for (ComboBox *c : {Net()->comInitialCostPast, Net()->comSubCostPast, window->comPercentIncreasePast})
            QVERIFY(Platform::Visible(c) && Platform::Enabled(c));

        // ListSummary gives the entry count, the first and last entries and the shown text. Only
        // the count list's shown value differs between the two windows.
        const QString lists[][2] = {
            {"comPerPeriodPast", "75 entries 1 .. 75, shows " + count},
            {"comInitialCostPast", "127 entries $0.10 .. $25.00, shows $3.00"},
            {"comSubCostPast", "129 entries $0.00 .. $25.00, shows $1.10"},
            {"comPercentIncreasePast", "101 entries 0% .. 100%, shows 10%"},
            {"comInterestRate1Past", "101 entries 0% .. 100%, shows 5%"},
            {"comInflationRate1Past", "101 entries 0% .. 100%, shows 3%"},
        };
        // Each row names the list by its object name and gives its expected summary.
        for (const auto &list : lists)
            QCOMPARE(ListSummary(Combo(list[0])), list[1]);
        // The reasonable list is the gross list with $0.00 and $0.05 in front.
        QCOMPARE(Net()->comSubCostPast->List(2), QStringLiteral("$0.10"));
        // The reasonable list carries two extra entries in front, so each reasonable index is the
        // gross index plus 2. For example, List(40) equals gross List(38), and 129 = 127 + 2.
        QCOMPARE(Net()->comSubCostPast->List(40), Net()->comInitialCostPast->List(38));

        // Every period starts from the defaults: the count's position, per
        // day, the gross price and, in the final-price slot, the reasonable one.
        const SinParameterBlock &b = SinParameters[past];
        // Periods are numbered 1 to 4. Index holds the zero-based position of the default count,
        // so 3 a day is stored as 2 and 4 a day as 3.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(b.Index[k], qint16(count.toInt() - 1));
            QVERIFY(b.Mode[k] && b.PercentIncreaseMode[k]);
            QCOMPARE(b.InitialCost[k], QStringLiteral("$3.00"));
            QCOMPARE(b.FinalCost[k], QStringLiteral("$1.10"));
            // Every period is marked first-visit and included, but none is set yet.
            QVERIFY(PeriodFirstVisit[k][past] && PeriodIncluded[k][past] && !PeriodSet[k][past]);
        }
        // The FUTURE tab is filled when it is first opened.
        QCOMPARE(Net()->comPerPeriodFut->ListCount(), 0);
        // The future total field also stays hidden until the FUTURE tab has been used.
        QVERIFY(!Platform::Visible(window->txtResultsTotalFut));
    }

    // Values picked but not set on coffee's PAST tab must survive a switch to the water window and
    // back. The FUTURE tab is left open before switching.
    void switchAwayAndBack()
    {
        Open(3);
        Pick("comPerPeriodPast", "10");
        Pick("comSubCostPast", "$2.00");
        ClickTab(1);
        // Opening the FUTURE tab moves CurrentSinTab to coffee's future number, 8.
        QCOMPARE(CurrentSinTab, qint16(8));
        SwitchTo(window, 4);
        // SinVisited[3] records that coffee was opened, and switching shows exactly one of the two
        // windows.
        QVERIFY(SinVisited[3] && frmZoW1()->isVisible() && !frmZoC1()->isVisible());
        QCOMPARE(CurrentSinName, QStringLiteral("Watering"));
        SwitchTo(frmZoW1(), 3);
        QVERIFY(frmZoC1()->isVisible() && !frmZoW1()->isVisible());
        // Coming back always shows the PAST tab and makes tab 7 current again, even though coffee
        // was left on FUTURE.
        QCOMPARE(frmZoC1()->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(CurrentSinTab, qint16(7));
        // Unset picks remain in the lists after the switch.
        QCOMPARE(frmZoC1()->comPerPeriodPast->Text(), QStringLiteral("10"));
        QCOMPARE(frmZoC1()->comSubCostPast->Text(), QStringLiteral("$2.00"));
        // Each window's balloon help switches its own tips only.
        QTest::mouseClick(frmZoC1()->optToolTipDisable, Qt::LeftButton, {}, QPoint(8, 8));
        // Turning balloon help off in coffee clears coffee's tips only. The water and smoking
        // windows keep theirs.
        QVERIFY(frmZoC1()->frmDailyPast->toolTip().isEmpty());
        QVERIFY(!frmZoW1()->frmDailyPast->toolTip().isEmpty());
        QVERIFY(!smoking->frmDailyPast->toolTip().isEmpty());
    }

    // ------------------------------------------------------------ lists and options

    // Reopening the FUTURE tab before its period 1 is set: each list once,
    // the defaults and the per-day unit shown again.
    void futureReloadResetsTheTab_data()
    {
        // count is the default per-day count the reloaded lists should show again.
        SinColumn();
        QTest::addColumn<QString>("count");
        QTest::newRow("coffee") << 3 << "3";
        QTest::newRow("water") << 4 << "4";
    }

    // Changes the unit, the gross price and the reasonable price on FUTURE without setting period
    // 1, then leaves the tab and reopens it.
    void futureReloadResetsTheTab()
    {
        QFETCH(int, sin);
        QFETCH(QString, count);
        Open(sin);
        ClickTab(1);
        // FUTURE's tab number is 2 × sin + 2.
        QCOMPARE(CurrentSinTab, qint16(2 * sin + 2));
        Click(Net()->optPerMonthFut);
        Pick("comInitialCostFut", "$8.00");
        // Entering first cuts the reasonable list to prices below $8.00, and $5.00 is then picked
        // from that list.
        Enter("comSubCostFut");
        Pick("comSubCostFut", "$5.00");
        ClickTab(0);
        ClickTab(1);
        // Info().Noun is the unit noun, such as "Coffee". It builds the expected per-day label and
        // frame title.
        const QString unit = window->Info().Noun;
        QVERIFY(Net()->optPerDayFut->Value() && !Net()->optPerMonthFut->Value());
        // Per day is selected and labelled again, although per month was chosen before leaving.
        QCOMPARE(Net()->inputsFut.lblCount->text(), unit + QStringLiteral("s Per Day"));
        QCOMPARE(window->frmDailyFut->title(), QStringLiteral("Future Period 1: %1 Cost").arg(unit));
        // Entry counts equal those of a first visit, which shows that the reload replaced each
        // list rather than appending to it.
        QCOMPARE(ListSummary(Net()->comPerPeriodFut), "75 entries 1 .. 75, shows " + count);
        QCOMPARE(ListSummary(Net()->comInitialCostFut), QStringLiteral("127 entries $0.10 .. $25.00, shows $3.00"));
        QCOMPARE(ListSummary(Net()->comSubCostFut), QStringLiteral("129 entries $0.00 .. $25.00, shows $1.10"));
        QCOMPARE(ListSummary(window->comPercentIncreaseFut), QStringLiteral("101 entries 0% .. 100%, shows 10%"));
        // The stored future parameters of all four periods keep per-day mode and the $1.10 default
        // reasonable price.
        const qint16 fut = qint16(2 * sin + 2);
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(SinParameters[fut].Mode[k]);
            QCOMPARE(SinParameters[fut].FinalCost[k], QStringLiteral("$1.10"));
        }
    }

    // A unit keeps the period's stored position and changes its meaning; a
    // count picked but not set is not carried over.
    void unitOptionsRefillTheCountList_data()
    {
        // perMonth is the per-month value at the stored default position; perDay is the per-day
        // default.
        SinColumn();
        QTest::addColumn<QString>("perMonth");
        QTest::addColumn<QString>("perDay");
        QTest::newRow("coffee") << 3 << "90" << "3";
        QTest::newRow("water") << 4 << "120" << "4";
    }

    // Picks "10" without setting it, then switches the unit twice. Disabling Set first makes its
    // re-enabling show that the unit change counted as an edit.
    void unitOptionsRefillTheCountList()
    {
        QFETCH(int, sin);
        QFETCH(QString, perMonth);
        QFETCH(QString, perDay);
        Open(sin);
        Pick("comPerPeriodPast", "10");
        Platform::SetEnabled(window->cmdSetPeriodParamsPast, false);
        Click(Net()->optPerMonthPast);
        QVERIFY(Platform::Enabled(window->cmdSetPeriodParamsPast));
        QCOMPARE(Net()->inputsPast.lblCount->text(), QStringLiteral("%1s Per Month").arg(Net()->Info().Noun));
        // The per-month list has 75 entries in steps of 30, from 30 up to 30 × 75 = 2250. It shows
        // the value at the stored position: 2 gives 90 for coffee and 3 gives 120 for water, not
        // the picked 10.
        QCOMPARE(ListSummary(Net()->comPerPeriodPast), "75 entries 30 .. 2250, shows " + perMonth);
        Click(Net()->optPerDayPast);
        // Back on per day the stored default count returns, and the unset pick of 10 is gone.
        QCOMPARE(Net()->comPerPeriodPast->Text(), perDay);
    }

    // ------------------------------------------------------------ price guard

    void priceGuard_data()
    {
        QTest::addColumn<QString>("gross");          // chosen in the gross list
        QTest::addColumn<bool>("userChoice");        // from the list (true) or restored by the window
        QTest::addColumn<QString>("reasonable");     // picked first, when given
        QTest::addColumn<bool>("enter");             // the reasonable list entered afterwards
        QTest::addColumn<QString>("expected");
        // Gross below the reasonable $1.10: the reasonable list holds what lies below.
        QTest::newRow("gross $1.00") << "$1.00" << true << "" << false << "20 entries $0.00 .. $0.95, shows $0.95";
        // Choosing $0.10 leaves only $0.00 and $0.05 and shows $0.00. Picking it and entering, as
        // in the "enter, $0.10" row, shows $0.05 instead.
        QTest::newRow("gross $0.10") << "$0.10" << true << "" << false << "2 entries $0.00 .. $0.05, shows $0.00";
        // Equal or higher: nothing changes.
        QTest::newRow("gross $1.10") << "$1.10" << true << "" << false << "129 entries $0.00 .. $25.00, shows $1.10";
        // A gross price at or above the reasonable one leaves the full 129 entries and the shown
        // $1.10.
        QTest::newRow("gross $5.00") << "$5.00" << true << "" << false << "129 entries $0.00 .. $25.00, shows $1.10";
        // Entering the list: only prices below the gross price.
        QTest::newRow("enter, $3.00") << "$3.00" << false << "" << true << "40 entries $0.00 .. $2.90, shows $1.10";
        // The same steps give 20 entries plus $1.00 and $1.10, which is 22.
        QTest::newRow("enter, $1.20") << "$1.20" << false << "" << true << "22 entries $0.00 .. $1.10, shows $1.10";
        QTest::newRow("enter, $1.00") << "$1.00" << false << "" << true << "20 entries $0.00 .. $0.95, shows $0.95";
        QTest::newRow("enter, $0.10") << "$0.10" << false << "" << true << "2 entries $0.00 .. $0.05, shows $0.05";
        // A reasonable price still below the gross price stays.
        QTest::newRow("enter keeps $2.00") << "$3.00" << false << "$2.00" << true
                                           << "40 entries $0.00 .. $2.90, shows $2.00";
        // A reasonable price equal to the gross price is not below it, so the default $1.10 is
        // shown instead.
        QTest::newRow("enter drops $3.00") << "$3.00" << false << "$3.00" << true
                                           << "40 entries $0.00 .. $2.90, shows $1.10";
        QTest::newRow("enter, $1.20, drops $2.00") << "$1.20" << false << "$2.00" << true
                                                   << "22 entries $0.00 .. $1.10, shows $1.10";
    }

    // An optional reasonable price is picked first. The gross price is then chosen (userChoice) or
    // picked, and the reasonable list may be entered. The disabled Set button must come back
    // enabled in every row.
    void priceGuard()
    {
        QFETCH(QString, gross);
        QFETCH(bool, userChoice);
        QFETCH(QString, reasonable);
        QFETCH(bool, enter);
        QFETCH(QString, expected);
        Open(3);
        if (!reasonable.isEmpty())
            Pick("comSubCostPast", reasonable);
        Platform::SetEnabled(window->cmdSetPeriodParamsPast, false);
        if (userChoice)
            Choose("comInitialCostPast", gross);
        else
            Pick("comInitialCostPast", gross);
        if (enter)
            Enter("comSubCostPast");
        QCOMPARE(ListSummary(Net()->comSubCostPast), expected);
        // The guard only ever changes the reasonable list; the gross price stays as given.
        QCOMPARE(Net()->comInitialCostPast->Text(), gross);
        QVERIFY(Platform::Enabled(window->cmdSetPeriodParamsPast));
    }

    // In euro mode every entry carries the euro sign and compares as in dollars.
    void priceGuardInEuros()
    {
        // Set before Open so that the lists are built with the euro sign.
        DollarMode = false;
        Open(4);
        const QString euro = QString(EuroSign);
        QCOMPARE(ListSummary(Net()->comSubCostPast),
                 QStringLiteral("129 entries %1 .. %2, shows %3").arg(euro + "0.00", euro + "25.00", euro + "1.10"));
        Choose("comInitialCostPast", euro + "1.00");
        // The shown entry reuses %2, since the highest entry below €1.00 is also the last one.
        QCOMPARE(ListSummary(Net()->comSubCostPast),
                 QStringLiteral("20 entries %1 .. %2, shows %2").arg(euro + "0.00", euro + "0.95"));
        Enter("comSubCostPast");
        // Entering keeps the already cut list at 20 entries rather than rebuilding it.
        QCOMPARE(Net()->comSubCostPast->ListCount(), 20);
        // One month of 4 a day at (1.00 - 0.95) x 1.0083333: 0.0504167 x 4 x 30.42 = 6.13.
        Pick("comStartPast", "Mar - 2008");
        Pick("comStopPast", "Mar - 2008");
        Click(window->cmdSetPeriodParamsPast);
        // The period result is shown in whole units with the euro sign, so 6.13 reads €6.
        QCOMPARE(window->txtResultsPeriodPast[1]->Text(), euro + "6");
    }

    // ------------------------------------------------------------ setting periods

    void setPeriod_data()
    {
        // future picks the tab; perMonth switches the unit before the count is picked; an empty
        // reasonable means the default $1.10; months is 1 or 2; cost and cumulative are the period
        // result and its value with interest.
        SinColumn();
        QTest::addColumn<bool>("future");
        QTest::addColumn<bool>("perMonth");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("reasonable");
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("cumulative");
        // Month 1: $3.00 and $1.10 each x 1.0083333 give 3.025 - 1.1091667 =
        // 1.9158333 a unit; x 3 x 30.42 = 174.84 (174.83895); saved, x 1.0016667 = 175.13.
        QTest::newRow("coffee, past, 3 a day") << 3 << false << false << "3" << "" << 1 << "$175" << "$175";
        // Two months: 174.84 + 176.30 = 351.14; (174.84 x 1.0016667 + 176.30) x 1.0016667 = 352.02.
        QTest::newRow("coffee, past, two months") << 3 << false << false << "3" << "" << 2 << "$351" << "$352";
        // 90 a month: 1.9158333 x 90 / 30.42 x 30.42 = 172.43 (172.425); x 1.0016667 = 172.71.
        QTest::newRow("coffee, future, 90 a month") << 3 << true << true << "90" << "" << 1 << "$172" << "$173";
        // Reasonable $2.00: 3.025 - 2.0166667 = 1.0083333 x 3 x 30.42 = 92.02; x 1.0016667 = 92.17.
        QTest::newRow("coffee, future, reasonable $2.00") << 3 << true << false << "3" << "$2.00" << 1 << "$92"
                                                          << "$92";
        // 4 a day: 1.9158333 x 4 x 30.42 = 233.12 (233.1186); x 1.0016667 = 233.51.
        QTest::newRow("water, future, 4 a day") << 4 << true << false << "4" << "" << 1 << "$233" << "$234";
        // 120 a month: 1.9158333 x 120 = 229.90; x 1.0016667 = 230.28.
        QTest::newRow("water, past, 120 a month") << 4 << false << true << "120" << "" << 1 << "$230" << "$230";
    }

    void setPeriod()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(bool, perMonth);
        QFETCH(QString, count);
        QFETCH(QString, reasonable);
        QFETCH(int, months);
        QFETCH(QString, cost);
        QFETCH(QString, cumulative);
        Open(sin);
        // The suffix turns a control stem into the tab's object name, for example "comStartFut".
        const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
        if (future)
            ClickTab(1);
        // The present month, or the month after it; two months from a year back.
        const QString start = future ? QStringLiteral("Apr - 2008")
                                     : (months == 2 ? QStringLiteral("Mar - 2007") : QStringLiteral("Mar - 2008"));
        // The same start and stop month make a one-month period.
        Pick("comStart" + S, start);
        Pick("comStop" + S, start);
        // For two months, the fine stop-date option is chosen and the stop list entered before Apr
        // - 2007 is picked, one month after the Mar - 2007 start.
        if (months == 2) {
            Click("optFineDateStop" + S);
            Enter("comStop" + S);
            Pick("comStop" + S, QStringLiteral("Apr - 2007"));
        }
        // The unit must change before the count is picked, since only the per-month list holds 90
        // or 120.
        if (perMonth)
            Click("optPerMonth" + S);
        Pick("comPerPeriod" + S, count);
        if (!reasonable.isEmpty())
            Pick("comSubCost" + S, reasonable);
        Click("cmdSetPeriodParams" + S);
        // An empty message list means the period was accepted without a refusal.
        QVERIFY(g_messages.isEmpty());
        // TabOf gives the results controls of the chosen tab, so one code path serves PAST and
        // FUTURE.
        PeriodTab &t = window->TabOf(future);
        QCOMPARE(t.txtResultsPeriod[1]->Text(), cost);
        QCOMPARE(t.txtCumulativeResultsPeriod[1]->Text(), cumulative);
        // With only period 1 set, the tab's total equals that period's cost.
        QCOMPARE(t.txtResultsTotal->Text(), cost);
        const qint16 tab = future ? window->SinTabFuture() : window->SinTabPast();
        // Mode is true for per day and false for per month.
        QCOMPARE(SinParameters[tab].Mode[1], !perMonth);
        // The final-price slot stores the reasonable price, not a computed one.
        QCOMPARE(SinParameters[tab].FinalCost[1], reasonable.isEmpty() ? QStringLiteral("$1.10") : reasonable);

        // The spreadsheet window's title carries the unit noun. Row 1, column 2 of its grid holds
        // the first evaluated month, followed by a space.
        Click(t.cmdAdvResultsSpd);
        QCOMPARE(frmAdvResultsSpd()->windowTitle(), window->Info().Noun + QStringLiteral(" Results - SpreadSheet Style"));
        QCOMPARE(frmAdvResultsSpd()->fgdAdvResultsSpd->TextMatrix(1, 2), start + QStringLiteral(" "));
        QTest::mouseClick(window->cmdCombinedResults, Qt::LeftButton);
        CombResWindow *c = frmCombRes();
        // The combined results window shows the same cost in the field indexed by the sin number,
        // past or future.
        QCOMPARE((future ? c->txtOopFutSins : c->txtOopPastSins)[sin]->Text(), cost);
    }

    // ------------------------------------------------------------ restoring periods

    // A period comes back with its unit, its count and both its prices, also
    // when the reasonable list was cut down on another period meanwhile.
    void periodComesBackWithItsPrices_data()
    {
        SinColumn();
        QTest::newRow("coffee") << 3;
        QTest::newRow("water") << 4;
    }

    // Period 1 is set with per month, 300, gross $4.00 and reasonable $2.00. Period 2 then cuts
    // the reasonable list, and returning to period 1 must restore both prices and the full list.
    void periodComesBackWithItsPrices()
    {
        QFETCH(int, sin);
        Open(sin);
        Pick("comStartPast", "Mar - 2007");
        Pick("comStopPast", "Mar - 2007");
        Click(Net()->optPerMonthPast);
        Pick("comPerPeriodPast", "300");
        Pick("comInitialCostPast", "$4.00");
        Pick("comSubCostPast", "$2.00");
        Click(window->cmdSetPeriodParamsPast);
        QVERIFY(g_messages.isEmpty());

        // Period 2 starts as a copy of what is shown; its gross price goes down.
        Click("optTimePeriodPast(2)");
        // A new period starts the month after the previous period's stop, here Apr - 2007 after
        // Mar - 2007.
        QCOMPARE(window->comStartPast->Text(), QStringLiteral("Apr - 2007"));
        QCOMPARE(Net()->comSubCostPast->Text(), QStringLiteral("$2.00"));
        // Choosing $1.00 in period 2 cuts the reasonable list and replaces the copied $2.00 with
        // $0.95.
        Choose("comInitialCostPast", "$1.00");
        QCOMPARE(ListSummary(Net()->comSubCostPast), QStringLiteral("20 entries $0.00 .. $0.95, shows $0.95"));
        Click(Net()->optPerDayPast);

        Click("optTimePeriodPast(1)");
        // Returning restores period 1's stored unit and count, although period 2 was switched to
        // per day.
        QVERIFY(Net()->optPerMonthPast->Value());
        QCOMPARE(Net()->comPerPeriodPast->Text(), QStringLiteral("300"));
        QCOMPARE(Net()->comInitialCostPast->Text(), QStringLiteral("$4.00"));
        // The full 129-entry list comes back, so $2.00 can be shown again.
        QCOMPARE(ListSummary(Net()->comSubCostPast), QStringLiteral("129 entries $0.00 .. $25.00, shows $2.00"));
        QCOMPARE(window->frmSetStartPast->title(),
                 QStringLiteral("Past Period 1: Date Started Buying %1").arg(window->Info().Noun));
        // Setting it again keeps its cost: 300 a month at (4.0333333 - 2.0166667) = 605.00.
        Click(window->cmdSetPeriodParamsPast);
        // The stored reasonable price is still $2.00, not the $0.95 shown in period 2.
        QCOMPARE(SinParameters[window->SinTabPast()].FinalCost[1], QStringLiteral("$2.00"));
        QCOMPARE(window->txtResultsPeriodPast[1]->Text(), QStringLiteral("$605"));
    }

    // ------------------------------------------------------------ reports

    // Period 1 from the first to the last month of `first`, a gap, period 2
    // the month of `second`, both at the window's defaults.
    void report_data()
    {
        // heading and gapHeading are the exact first lines that Block looks for. gridGapRow is the
        // grid row of the first month with no period.
        SinColumn();
        QTest::addColumn<bool>("future");
        QTest::addColumn<QString>("heading");      // month 2's first line
        QTest::addColumn<QString>("gapHeading");   // the gap's first month's first line
        QTest::addColumn<QString>("gridGapRow");   // the first gap month in the grid
        // Month 3 of the coffee grid: no period and a zero count. Its out-of-pocket cost is $0,
        // and its $1 is the $0.59 interest rounded.
        const QString coffeeGap = QStringLiteral(
            "3 |N/A |Mar - 2009 |0            |N/A              |N/A              |N/A              |$0           "
            "|$1          |$351           |$353          ");
        // The expected headings differ between tabs only by the space before "Results". Block
        // matches them verbatim.
        QTest::newRow("coffee, future")
            << 3 << true
            << " Month Number 2: Coffee Drinking Results for the Beginning to End of Feb - 2009 of Period 1"
            << " Month Number 3: Coffee Drinking  Results for the Beginning to End of Mar - 2009" << coffeeGap;
        QTest::newRow("coffee, past")
            << 3 << false
            << " Month Number 2: Coffee Drinking  Results for the Beginning to End of Feb - 2009 of Period 1"
            << " Month Number 3: Coffee Drinking Results for the Beginning to End of Mar - 2009" << coffeeGap;
        // The water gap row's spacing after the "N/A" columns differs from the past row's. Both
        // are compared as they stand.
        QTest::newRow("water, future")
            << 4 << true
            << " Month Number 2: Water Drinking Results for the Beginning to End of Feb - 2027 of Period 1"
            << " Month Number 4: Water Drinking  Results for the Beginning to End of Apr - 2027"
            << "4 |N/A |Apr - 2027 |0            |N/A              |N/A |N/A |$0 |$1          |$705           "
               "|$709          ";
        QTest::newRow("water, past")
            << 4 << false
            << " Month Number 2: Water Drinking  Results for the Beginning to End of Feb - 2027 of Period 1"
            << " Month Number 4: Water Drinking Results for the Beginning to End of Apr - 2027"
            << "4 |N/A |Apr - 2027 |0            |N/A              |N/A              |N/A              |$0 "
               "|$1          |$705           |$709          ";
    }

    // Builds two periods with a gap on one tab and checks the tab-separated table, two descriptive
    // month blocks, and the grid.
    void report()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(QString, heading);
        QFETCH(QString, gapHeading);
        QFETCH(QString, gridGapRow);
        Open(sin);
        const bool coffee = sin == 3;
        // The tab number both report builders are given.
        const qint16 t = future ? window->SinTabFuture() : window->SinTabPast();
        // Coffee: period 1 Jan–Feb 2009, a gap in Mar, period 2 in Apr. Water: period 1 Jan–Mar
        // 2027, a gap in Apr–May, period 2 in Jun.
        const char *const first[] = {coffee ? "Jan - 2009" : "Jan - 2027", coffee ? "Feb - 2009" : "Mar - 2027"};
        const char *const second = coffee ? "Apr - 2009" : "Jun - 2027";
        // Count positions 2 and 3 mean 3 and 4 a day, the windows' defaults.
        const qint16 index = coffee ? 2 : 3;
        // The rates, count position, per-day flag and both prices match the first-visit defaults.
        // Only the months differ between the windows.
        ReportFixture::SetPeriod(window, future, 1, {first[0], first[1], "5%", "3%", "10%", index, true, "$3.00", "$1.10", true},
                                 true);
        ReportFixture::SetPeriod(window, future, 2, {second, second, "5%", "3%", "10%", index, true, "$3.00", "$1.10", true},
                                 true);

        // The builders fill months with the number of rows, which is checked as 4 for coffee and 6
        // for water, gap months included.
        qint16 months = 0;
        // With false as the second argument, the result opens with the parameter block and ends
        // with a tab-separated table. With true, report searches it for per-month blocks.
        const QString csv = future ? ZoS_CombFunctions::BuildAdvResultsDocFuture(window, false, true, months, t)
                                   : ZoS_CombFunctions::BuildAdvResultsDocPast(window, false, true, months, t);
        const QString tab = future ? QStringLiteral("Future") : QStringLiteral("Past");
        // The date line of the parameter block has one space before "Date:" on FUTURE and two on
        // PAST.
        const QString dateWord = future ? QStringLiteral(" Date: ") : QStringLiteral("  Date: ");
        const QString block1 =
            coffee ? tab + QStringLiteral(" Period 1 Set and Enabled and has the following Parmeters:\r\n"
                                          "Start Coffee Drinking Date for Period is: Jan - 2009\r\n"
                                          "Stop Coffee Drinking Date for Period is: Feb - 2009\r\n"
                                          "Initial Ommelind at Start Coffee Drinking")
                         + dateWord
                         + QStringLiteral("$3.00\r\n"
                                          "Reasonable Cost of a Coffee at Start Coffee Drinking Date: $1.10\r\n"
                                          "Excess Ommelind: $1.90\r\n"
                                          "Yearly Percent Increase in Coffee Cost in Coffee Drinking Period: 10%\r\n"
                                          "Pack of Cigarettes Drinkd Per Day During Period: 3.00\r\n"
                                          "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
                                          "Yearly Inflation Rate: 3%\r\n")
                         + Rule
                   : tab + QStringLiteral(" Period 1 Set and Enabled and has the following Parmeters:\r\n"
                                          "Start Water Drinking Date for Period is: Jan - 2027\r\n"
                                          "Stop Water Drinking Date for Period is: Mar - 2027\r\n"
                                          "Initial Pellivar at Start Water Drinking")
                         + dateWord
                         + QStringLiteral("$3.00\r\n"
                                          "Reasonable Cost of a Water at Start Water Drinking Date: $1.10\r\n"
                                          "Excess Pellivar: $1.90\r\n"
                                          "Yearly Percent Increase in Water Cost in Water Drinking Period: 10%\r\n"
                                          "Pack of Cigarettes Drinkd Per Day During Period: 4.00\r\n"
                                          "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
                                          "Yearly Inflation Rate: 3%\r\n")
                         + Rule;
        // Five tab-separated header lines and a blank line come before the month rows. The unit
        // noun appears in three of the columns.
        const QString header = coffee ? QStringLiteral(
            "Index\tPeriod\tEval.           \tCoffee         \tGross:              \tSubtract            \tAdjusted:           \tDrinking           \tDrinking Cost:     \tCumulative         \tCumulative          \r\n"
            "     \t      \tMonth           \tDrinks         \tCost Per            \tReasonable          \tCost Per            \t Coffee Cost       \tMonth With         \tDrinking Cost:     \tDrinking Cost       \r\n"
            "     \t      \t                \tPer Day        \tCoffee              \tCost Per            \tCoffee              \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
            "     \t      \t                \t               \tDrink               \tCoffee              \tDrink               \tOut of             \t                   \tOut of             \tWith                \r\n"
            "     \t      \t                \t               \t                    \tDrink               \t                    \tPocket             \t                   \tPocket             \tInterest            \r\n"
            "\r\n")
                                      : QStringLiteral(
            "Index\tPeriod\tEval.           \tWater         \tGross:              \tSubtract            \tAdjusted:           \tDrinking           \tDrinking Cost:     \tCumulative         \tCumulative          \r\n"
            "     \t      \tMonth           \tDrinks         \tCost Per            \tReasonable          \tCost Per            \t Water Cost       \tMonth With         \tDrinking Cost:     \tDrinking Cost       \r\n"
            "     \t      \t                \tPer Day        \tWater              \tCost Per            \tWater              \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
            "     \t      \t                \t               \tDrink               \tWater              \tDrink               \tOut of             \t                   \tOut of             \tWith                \r\n"
            "     \t      \t                \t               \t                    \tDrink               \t                    \tPocket             \t                   \tPocket             \tInterest            \r\n"
            "\r\n");
        // Row 2's $176.89 is 176.30 × 1.0016667 = 176.59, plus 0.29 interest on month 1's 175.13.
        // The gap month earns 352.02 × 0.0016667 = $0.59. Period 2 restarts at $3.03, so price
        // increases count from each period's own start.
        const QString rows = coffee ? QStringLiteral(
            "1 \t1 \tJan - 2009 \t3.00         \t$3.03            \t$1.11            \t$1.92            \t$174.84        \t$175.13        \t$175           \t$175          \r\n"
            "2 \t1 \tFeb - 2009 \t3.00         \t$3.05            \t$1.12            \t$1.93            \t$176.30        \t$176.89        \t$351           \t$352          \r\n"
            "3 \tN/A \tMar - 2009 \t0.00         \tN/A              \tN/A              \tN/A              \t$0.00            \t$0.59          \t$351           \t$353          \r\n"
            "4 \t2 \tApr - 2009 \t3.00         \t$3.03            \t$1.11            \t$1.92            \t$174.84        \t$175.72        \t$526           \t$528          \r\n")
                                    : QStringLiteral(
            "1 \t1 \tJan - 2027 \t4.00         \t$3.03            \t$1.11            \t$1.92            \t$233.12        \t$233.51        \t$233           \t$234          \r\n"
            "2 \t1 \tFeb - 2027 \t4.00         \t$3.05            \t$1.12            \t$1.93            \t$235.06        \t$235.84        \t$468           \t$469          \r\n"
            "3 \t1 \tMar - 2027 \t4.00         \t$3.08            \t$1.13            \t$1.95            \t$237.02        \t$238.20        \t$705           \t$708          \r\n"
            "4 \tN/A \tApr - 2027 \t0.00         \tN/A              \tN/A              \tN/A              \t$0.00            \t$1.18          \t$705           \t$709          \r\n"
            "5 \tN/A \tMay - 2027 \t0.00         \tN/A              \tN/A              \tN/A              \t$0.00            \t$1.18          \t$705           \t$710          \r\n"
            "6 \t2 \tJun - 2027 \t4.00         \t$3.03            \t$1.11            \t$1.92            \t$233.12        \t$234.69        \t$938           \t$945          \r\n");
        QVERIFY(csv.startsWith(block1));
        // The table must end the result exactly, header included.
        QVERIFY(csv.endsWith(header + rows));
        QCOMPARE(months, qint16(coffee ? 4 : 6));

        // The descriptive blocks of month 2 and of the gap's first month.
        const QString doc = future ? ZoS_CombFunctions::BuildAdvResultsDocFuture(window, true, true, months, t)
                                   : ZoS_CombFunctions::BuildAdvResultsDocPast(window, true, true, months, t);
        // Month 2's block gives the period's start and stop months and its rounded amounts, each
        // padded to a fixed width.
        const QString month2 = coffee ? QStringLiteral(" Period 1: Jan - 2009 to Feb - 2009\r\n"
                                                       " Coffees Per Day: 3.00        \r\n"
                                                       " Gross: Cost of a Coffee: $3.05           \r\n"
                                                       " Subtracted Reasonable Coffee Cost: $1.12           \r\n"
                                                       " Adjusted: Cost of a Coffee: $1.93           \r\n"
                                                       " Out of Pocket Monthly Ommelind: $176.30       \r\n"
                                                       " Monthly Ommelind Including Interest for Month: $176.89       \r\n"
                                                       " Cumulative Ommelind Thru Month: $351          \r\n"
                                                       " Cumulative Ommelind Thru Month with Interest: $352          \r\n")
                                      : QStringLiteral(" Period 1: Jan - 2027 to Mar - 2027\r\n"
                                                       " Waters Per Day: 4.00        \r\n"
                                                       " Gross: Cost of a Water: $3.05           \r\n"
                                                       " Subtracted Reasonable Water Cost: $1.12           \r\n"
                                                       " Adjusted: Cost of a Water: $1.93           \r\n"
                                                       " Out of Pocket Monthly Pellivar: $235.06       \r\n"
                                                       " Monthly Pellivar Including Interest for Month: $235.84       \r\n"
                                                       " Cumulative Pellivar Thru Month: $468          \r\n"
                                                       " Cumulative Pellivar Thru Month with Interest: $469          \r\n");
        // Comparing split lists makes a failure show the differing line rather than two long
        // strings.
        QCOMPARE(Block(doc, heading).split(QStringLiteral("\r\n")),
                 (heading + QStringLiteral("\r\n") + month2 + Rule).split(QStringLiteral("\r\n")));
        // The gap month's block names the months around the gap, from period 1's stop to period
        // 2's start. Its prices read N/A.
        const QString gap = coffee ? QStringLiteral(" Period 1: Feb - 2009 to Apr - 2009\r\n"
                                                    " Coffees Per Day: 0.00        \r\n"
                                                    " Gross: Cost of a Coffee: N/A             \r\n"
                                                    " Subtracted Reasonable Coffee Cost: N/A             \r\n"
                                                    " Adjusted: Cost of a Coffee: N/A             \r\n"
                                                    " Out of Pocket Monthly Ommelind: $0.00           \r\n"
                                                    " Monthly Ommelind Including Interest for Month: $0.59         \r\n"
                                                    " Cumulative Ommelind Thru Month: $351          \r\n"
                                                    " Cumulative Ommelind Thru Month with Interest: $353          \r\n")
                                   : QStringLiteral(" Period 1: Mar - 2027 to Jun - 2027\r\n"
                                                    " Waters Per Day: 0.00        \r\n"
                                                    " Gross: Cost of a Water: N/A             \r\n"
                                                    " Subtracted Reasonable Water Cost: N/A             \r\n"
                                                    " Adjusted: Cost of a Water: N/A             \r\n"
                                                    " Out of Pocket Monthly Pellivar: $0.00           \r\n"
                                                    " Monthly Pellivar Including Interest for Month: $1.18         \r\n"
                                                    " Cumulative Pellivar Thru Month: $705          \r\n"
                                                    " Cumulative Pellivar Thru Month with Interest: $709          \r\n");
        QCOMPARE(Block(doc, gapHeading).split(QStringLiteral("\r\n")),
                 (gapHeading + QStringLiteral("\r\n") + gap + Rule).split(QStringLiteral("\r\n")));

        // The grid: the same months under the eleven column headers.
        future ? ZoS_CombFunctions::BuildAdvResultsSpdFuture(window, true, true, window->CurrentIndexSub, t)
               : ZoS_CombFunctions::BuildAdvResultsSpdPast(window, true, true, window->CurrentIndexSub, t);
        // The spreadsheet builder fills this window's grid, which is read back here.
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        // One header row plus one row for each month: 4 + 1 for coffee and 6 + 1 for water.
        QCOMPARE(grid->Rows(), coffee ? 5 : 7);
        QCOMPARE(grid->TextMatrix(0, 5), QStringLiteral("Subtract Reasonable Cost per %1").arg(window->Info().Noun));
        // Unlike the table, the grid rounds the month-with-interest column to whole dollars. For
        // example, 175.13 becomes $175 and 176.89 becomes $177.
        const QString firstRows = coffee
            ? QStringLiteral("1 |1 |Jan - 2009 |3.00         |$3.03            |$1.11            |$1.92            "
                             "|$174.84      |$175        |$175           |$175          "
                             "\n2 |1 |Feb - 2009 |3.00         |$3.05            |$1.12            |$1.93            "
                             "|$176.30      |$177        |$351           |$352          ")
            : QStringLiteral("1 |1 |Jan - 2027 |4.00         |$3.03            |$1.11            |$1.92            "
                             "|$233.12      |$234        |$233           |$234          "
                             "\n2 |1 |Feb - 2027 |4.00         |$3.05            |$1.12            |$1.93            "
                             "|$235.06      |$236        |$468           |$469          ");
        QCOMPARE(GridRow(grid, 1) + "\n" + GridRow(grid, 2), firstRows);
        // The first gap month lies at row 3 for coffee and row 4 for water.
        QCOMPARE(GridRow(grid, coffee ? 3 : 4), gridGapRow);
        // Period 2's row repeats month 1's prices and cost. Only the interest and cumulative
        // columns keep growing.
        QCOMPARE(GridRow(grid, coffee ? 4 : 6),
                 coffee ? QStringLiteral("4 |2 |Apr - 2009 |3.00         |$3.03            |$1.11            "
                                         "|$1.92            |$174.84      |$176        |$526           |$528          ")
                        : QStringLiteral("6 |2 |Jun - 2027 |4.00         |$3.03            |$1.11            "
                                         "|$1.92            |$233.12      |$235        |$938           |$945          "));
    }

    // The excess is written "$##.00": no digit before the point below one,
    // "$" in euro mode too, while the stored prices keep their own sign.
    void excessOfThePrices()
    {
        // The excess is read from the future parameter block of period 1. That period is set per
        // month at position 2, gross $0.60, reasonable $0.10.
        Open(3);
        ReportFixture::SetPeriod(window, true, 1, {"Jan - 2009", "Jan - 2009", "5%", "3%", "10%", 2, false, "$0.60", "$0.10", true},
                                 true);
        const QString block = window->ParametersInPeriodDocFuture(1);
        // 0.60 − 0.10 = 0.50 is written without a leading zero.
        QVERIFY(block.contains(QStringLiteral("\r\nExcess Ommelind: $.50\r\n")));
        // Stored per month: position 2 is 90 a month, 2.96 a day.
        QVERIFY(block.contains(QStringLiteral("\r\nPack of Cigarettes Drinkd Per Day During Period: 2.96\r\n")));
        // Switching the mode after setting leaves the stored prices unchanged; the next lines then
        // overwrite them.
        DollarMode = false;
        const QString euro = QString(EuroSign);
        // Tab 8 is coffee's FUTURE tab (2 × 3 + 2). The stored strings are replaced directly,
        // including a thousands separator.
        SinParameters[8].InitialCost[1] = euro + "1,234.50";
        SinParameters[8].FinalCost[1] = euro + "0.00";
        const QString euroBlock = window->ParametersInPeriodDocFuture(1);
        QVERIFY(euroBlock.contains("Initial Ommelind at Start Coffee Drinking Date: " + euro + "1,234.50\r\n"));
        // The gross price is quoted as stored, but the excess 1234.50 − 0.00 drops the separator
        // and uses "$".
        QVERIFY(euroBlock.contains(QStringLiteral("\r\nExcess Ommelind: $1234.50\r\n")));
    }
};

// Generates main, which creates the application object and runs each slot of the test class. The
// moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestNetCostWindows)
#include "tst_net_cost_windows.moc"

// The smoking window driven as a user drives it: start-up, lists and
// defaults, the input handlers, tab switching, the currency switch, the cost
// model and setting periods. The present month is March 2008 throughout.
#include <QtTest>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "shared/SharedState.h"
#include "shell/SinWindows.h"
#include "sins/smoking/MakerSite.h"
#include "sins/smoking/SmokingWindow.h"

using namespace ZoS_General;
using Platform::ComboBox;

namespace {

// Collects the prompt of every message box the window raises. A test can then check that no dialog
// would have appeared, or compare its exact text. init clears it before each test function.
QStringList g_messages;
// Installed as the message-box hook in initTestCase. It keeps only the first string and drops the
// second.
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

// A one-character string holding U+20AC, the euro sign. Prefixing it to an amount gives the text
// the cost lists hold after the currency switch, for example Euro + "5.00".
const QString Euro = QString(QChar(0x20AC));

} // namespace

// Drives one SmokingWindow through real clicks, focus changes and key presses. It then reads back
// the window's controls and the shared arrays it writes. Each slot gets a freshly built, loaded
// and active window from init. Slots ending in _data supply rows for the slot of the same name.
class TestSmokingWindow : public QObject {
    Q_OBJECT

    SmokingWindow *w = nullptr;

    // Finds a child widget by object name and type. A missing child, or one of another type, calls
    // qFatal, which stops the whole run and not only the current test function.
    template <typename T = QWidget>
    T *Control(const QString &name)
    {
        T *c = w->findChild<T *>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    // Shorthand for the platform drop-down lists, which expose ListCount, List, Text and AddItem.
    ComboBox *Combo(const QString &name) { return Control<ComboBox>(name); }

    // Clicks the centre of the tab's own rectangle, so the tab bar's normal mouse handling selects
    // the tab. It then checks that the window's Tab() follows the click.
    void ClickTab(int tab)
    {
        QTabBar *bar = w->SSTab_PastFutureSwitch->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), tab);
    }
    // Presses 8 pixels in from the left edge, at half the height, so the press lands inside the
    // button for any width above 8.
    void Click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
    // Looks the control up as a QAbstractButton, so option buttons and push buttons are clicked
    // the same way.
    void Click(const QString &name) { Click(Control<QAbstractButton>(name)); }
    // A user picks an entry of a drop-down list.
    void Pick(const QString &combo, const QString &entry)
    {
        // findText needs an exact match, so the entry must be spelled as the list shows it,
        // currency sign included. setCurrentIndex changes the selection without a mouse, so the
        // index-change signals fire as they would for a user's pick.
        ComboBox *c = Combo(combo);
        const int i = c->findText(entry);
        QVERIFY2(i >= 0, qPrintable(entry));
        c->setCurrentIndex(i);
    }
    // The window height once pending resize events have run.
    int WindowHeight()
    {
        // Resize events are posted, not sent, so they are flushed before reading the height.
        // Otherwise a height change the window just asked for may not show yet.
        QCoreApplication::sendPostedEvents();
        return Platform::Height(w);
    }
    // Stores period 1 of SinTab t as the cost model reads it.
    void StorePeriod(qint16 t, const QString &start, const QString &stop, const QString &interest,
                     const QString &inflation, const QString &initial, const QString &final, int perDayIndex,
                     bool packs, const QString &increase, bool percent)
    {
        // Writes period 1 of SinTab t (1 is PAST, 2 is FUTURE) straight into the shared state,
        // bypassing the inputs. Dates and rates are indexed [period][tab], and SinParameters[t]
        // fields are indexed by period. perDayIndex is a list position: 19 is "1.00" in the packs
        // list, which steps by 0.05 from 0.05, and "20" in the cigarettes list, which starts at 1.
        // packs chooses which list the index counts in.
        PeriodStartDate[1][t] = start;
        PeriodStopDate[1][t] = stop;
        PeriodInterestRate[1][t] = interest;
        PeriodInflationRate[1][t] = inflation;
        PeriodPercentIncrease[1][t] = increase;
        SinParameters[t].InitialCost[1] = initial;
        SinParameters[t].FinalCost[1] = final;
        SinParameters[t].Index[1] = qint16(perDayIndex);
        SinParameters[t].Mode[1] = packs;
        SinParameters[t].PercentIncreaseMode[1] = percent;
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("The Vexmoor Financial Calculator"));
        // Fixes today at 15 March 2008, so the default dates used below stay stable: past period 1
        // runs Mar 1998 to Mar 2008, and future period 1 runs Apr 2008 to Apr 2018.
        Platform::SetToday(QDate(2008, 3, 15));
        // Message boxes go to CaptureMessage instead of opening, so no dialog blocks the run.
        Platform::SetMsgBoxHook(CaptureMessage);
    }

    void init()
    {
        // Old windows are destroyed before the shared state is reset, so no leftover window writes
        // into the fresh state. The new window is loaded before it is shown, and then waited on
        // until exposed and active. The focus checks and synthetic clicks below depend on an
        // active window.
        DestroyAllSinWindows();
        ResetSharedState();
        g_messages.clear();
        w = frmZoS1();
        w->Load();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup()
    {
        // Leaves no window behind for the next function; w is cleared so it can't point at a
        // destroyed window.
        DestroyAllSinWindows();
        w = nullptr;
    }

    // ------------------------------------------------------------ start-up

    void startUp()
    {
        // The title is built from MakerWebAddress, so it is compared through the same constant
        // rather than a fixed text.
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("The \"Quillane\" Financial Calculator (%1)").arg(MakerWebAddress));
        // On start-up the PAST tab is shown and its tab strip has the focus. Money is in dollars,
        // and only the first sin, Smoking, is marked visited, with SinTab 1.
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QVERIFY(w->SSTab_PastFutureSwitch->tabBar()->hasFocus());
        QVERIFY(DollarMode);
        QCOMPARE(CurrentSinName, QStringLiteral("Smoking"));
        QCOMPARE(CurrentSinTab, qint16(1));
        QVERIFY(SinVisited[0]);
        for (int s = 1; s < SinCount; ++s)
            QVERIFY(!SinVisited[s]);

        // The window is 750 twips taller with the currency bar above the button row.
        QCOMPARE(WindowHeight(), 11250);
        // The bottom of the button is 9050 + 700 = 9750. That leaves 1500 twips of the 11250 below
        // it: an 800 band and then a 700 band.
        QVERIFY(Platform::Visible(w->cmdEuro) && Platform::Enabled(w->cmdEuro));
        QCOMPARE(w->cmdEuro->text(), QStringLiteral("Replace $ With Euro Symbol Throughout Program"));
        QCOMPARE(Platform::Width(w->cmdEuro), 12000);
        QCOMPARE(Platform::Height(w->cmdEuro), 700);
        QCOMPARE(Platform::Top(w->cmdEuro), 11250 - 700 - 800 - 700);
        // Both buttons exist but stay hidden on a normal start.
        QVERIFY(!Platform::Visible(w->cmdRestoreProgram));
        QVERIFY(!Platform::Visible(w->cmdRevealDeveloper));

        // Every caption and the Set button name the current period, which is 1 after start-up.
        QCOMPARE(w->frmSetStartPast->title(), QStringLiteral("Past Period 1: Date Started Smoking"));
        QCOMPARE(w->frmSetStopPast->title(), QStringLiteral("Past Period 1: Date Stopped Smoking"));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Period 1: Daily Smoking"));
        QCOMPARE(w->frmCostChangePast->title(), QStringLiteral("Past Period 1: Cigarette Cost Change"));
        QCOMPARE(w->frmRatesPast->title(), QStringLiteral("Past Period 1: Savings and Inflation Rates"));
        QCOMPARE(w->cmdSetPeriodParamsPast->text(), QStringLiteral("Set Past Period 1 Parameters"));
        // Defaults are packs per day and a yearly percentage increase. So only the packs list and
        // the initial-cost list are shown; their cigarettes and final-cost partners stay hidden.
        QVERIFY(w->OptPacksPerDayPast->Value());
        QVERIFY(w->OptCigPercentCostIncreasePast->Value());
        QVERIFY(Platform::Visible(w->comPacksPerDayPast) && !Platform::Visible(w->comCigsPerDayPast));
        QVERIFY(Platform::Visible(w->comInitialCostPast) && !Platform::Visible(w->comFinalCostPast));
        QCOMPARE(w->CurrentPeriodPast, qint16(1));
        QCOMPARE(w->PreviousPeriodPast, qint16(1));

        // Every past period starts with the defaults; the FUTURE tab is not loaded yet.
        for (int k = 1; k <= 4; ++k) {
            // SinParameters[1] is the PAST tab. Index 19 is the "1.00" pack entry, and each of the
            // four periods is flagged first-visit and included.
            QCOMPARE(SinParameters[1].Index[k], qint16(19));
            QVERIFY(SinParameters[1].Mode[k]);
            QCOMPARE(SinParameters[1].InitialCost[k], QStringLiteral("$5.00"));
            QCOMPARE(SinParameters[1].FinalCost[k], QStringLiteral("$7.00"));
            QVERIFY(SinParameters[1].PercentIncreaseMode[k]);
            QVERIFY(PeriodFirstVisit[k][1] && PeriodIncluded[k][1]);
        }
        // The FUTURE lists stay empty until that tab is first opened.
        QCOMPARE(w->comPacksPerDayFut->ListCount(), 0);
        QCOMPARE(w->comInitialCostFut->ListCount(), 0);
    }

    void lists_data()
    {
        QTest::addColumn<bool>("future");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        for (bool future : {false, true}) {
            const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
            // Builds one row for the named list with the tab suffix appended, for example
            // comPacksPerDayPast or comPacksPerDayFut.
            auto row = [&](const char *base, int count, const char *first, const char *last, const char *shown) {
                const QString name = QString::fromLatin1(base) + S;
                QTest::newRow(qPrintable(name)) << future << name << count << QString::fromUtf8(first)
                                                << QString::fromUtf8(last) << QString::fromUtf8(shown);
            };
            // 200 entries in steps of 0.05 give 0.05 * 200 = 10.00 as the last entry.
            row("comPacksPerDay", 200, "0.05", "10.00", "1.00");
            row("comCigsPerDay", 300, "1", "300", "20");
            // The three percentage lists hold 0% to 100% in whole steps: 101 entries.
            row("comPercentIncrease", 101, "0%", "100%", "10%");
            row("comInterestRate1", 101, "0%", "100%", "5%");
            row("comInflationRate1", 101, "0%", "100%", "3%");
            // The cost list has 277 entries on a ladder of steps. Nickels go from $0.10 to $1.00
            // (19 entries), dimes to $3.00 (20), quarters to $25.00 (88) and halves to $100.00
            // (150).
            row("comInitialCost", 277, "$0.10", "$100.00", "$5.00");
            row("comFinalCost", 277, "$0.10", "$100.00", "$7.00");
        }
    }

    void lists()
    {
        QFETCH(bool, future);
        QFETCH(QString, combo);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        // FUTURE lists are filled only when the tab is first opened, so future rows open it first.
        if (future)
            ClickTab(1);
        ComboBox *c = Combo(combo);
        QCOMPARE(c->ListCount(), count);
        QCOMPARE(c->List(0), first);
        QCOMPARE(c->List(count - 1), last);
        QCOMPARE(c->Text(), shown);
    }

    void priceLadderSteps_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("price");
        // Each pair marks where the ladder's step widens. For example, position 18 is 0.10 + 18 *
        // 0.05 = $1.00, and position 19 is the first $0.10 step, $1.10.
        QTest::newRow("last nickel") << 18 << "$1.00";
        QTest::newRow("first dime") << 19 << "$1.10";
        QTest::newRow("last dime") << 38 << "$3.00";
        QTest::newRow("first quarter") << 39 << "$3.25";
        QTest::newRow("last quarter") << 126 << "$25.00";
        QTest::newRow("first half") << 127 << "$25.50";
    }

    void priceLadderSteps()
    {
        QFETCH(int, position);
        QFETCH(QString, price);
        // The initial and final cost lists share the same ladder.
        QCOMPARE(w->comInitialCostPast->List(position), price);
        QCOMPARE(w->comFinalCostPast->List(position), price);
    }

    // ------------------------------------------------------------ input handlers

    void modeSwitches_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("text2");
        // Each tab gets two rows. Switching to cigarettes per day swaps the per-day lists, and
        // switching to an initial and final cost swaps the percentage list for the two cost lists.
        for (const QString &S : {QStringLiteral("Past"), QStringLiteral("Fut")}) {
            QTest::newRow(qPrintable("cigarettes " + S))
                << "OptCigsPerDay" + S << QStringList{"comCigsPerDay" + S} << QStringList{"comPacksPerDay" + S}
                << "lblSmokesPerDay" + S << "Cigarettes Per Day" << "lblSmokesPerDay" + S << "Cigarettes Per Day";
            QTest::newRow(qPrintable("initial and final " + S))
                << "OptCigInitialFinalCostIncrease" + S
                << QStringList{"comInitialCost" + S, "comFinalCost" + S} << QStringList{"comPercentIncrease" + S}
                << "lblCigCost" + S << "Cost Per Pack: Initial" << "lblCigPercentIncrease" + S
                << "Cost Per Pack: Final";
        }
    }

    void modeSwitches()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QString, label1);
        QFETCH(QString, text1);
        QFETCH(QString, label2);
        QFETCH(QString, text2);
        // The tab is taken from the option's name suffix, and FUTURE options are only reachable
        // once that tab is open.
        const bool future = option.endsWith(QStringLiteral("Fut"));
        if (future)
            ClickTab(1);
        QPushButton *set = w->TabOf(future).cmdSetPeriodParams;
        // The Set button is disabled first, so the check after the click proves the option handler
        // enabled it again.
        Platform::SetEnabled(set, false);
        Click(option);
        QVERIFY(Platform::Enabled(set));
        // A list that is shown must also be enabled, and a hidden one must be disabled too.
        for (const QString &name : shown)
            QVERIFY2(Platform::Visible(Combo(name)) && Platform::Enabled(Combo(name)), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!Platform::Visible(Combo(name)) && !Platform::Enabled(Combo(name)), qPrintable(name));
        QCOMPARE(Control<QLabel>(label1)->text(), text1);
        QCOMPARE(Control<QLabel>(label2)->text(), text2);

        // And back again: packs per day, the yearly percentage.
        Click(future ? "OptPacksPerDayFut" : "OptPacksPerDayPast");
        Click(future ? "OptCigPercentCostIncreaseFut" : "OptCigPercentCostIncreasePast");
        QVERIFY(Platform::Visible(w->InputsOf(future).comPacksPerDay));
        QVERIFY(!Platform::Visible(w->InputsOf(future).comCigsPerDay));
        QVERIFY(Platform::Visible(w->TabOf(future).comPercentIncrease));
        QVERIFY(!Platform::Visible(w->InputsOf(future).comFinalCost));
        QCOMPARE(w->InputsOf(future).lblSmokesPerDay->text(), QStringLiteral("Packs Per Day"));
        QCOMPARE(w->InputsOf(future).lblCigCost->text(), QStringLiteral("Cost Per Pack"));
        QCOMPARE(w->InputsOf(future).lblCigPercentIncrease->text(),
                 QStringLiteral("Yearly Increase Cost (%) of Cigarettes"));
    }

    void parameterListFocusEnablesSet_data()
    {
        QTest::addColumn<QString>("combo");
        for (const char *name : {"comPacksPerDayPast", "comInitialCostPast", "comPercentIncreasePast",
                                 "comInterestRate1Past", "comInflationRate1Past"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void parameterListFocusEnablesSet()
    {
        QFETCH(QString, combo);
        // The Set button starts disabled. Tab-key focus alone on any listed parameter list must
        // enable it, with no entry picked.
        Platform::SetEnabled(w->cmdSetPeriodParamsPast, false);
        Combo(combo)->setFocus(Qt::TabFocusReason);
        QVERIFY(Combo(combo)->hasFocus());
        QVERIFY(Platform::Enabled(w->cmdSetPeriodParamsPast));
    }

    // Over 200 cigarettes the packs list has no such position: only the
    // cigarettes list takes it and the packs list keeps a valid entry.
    void restoreCigarettesAboveTwoHundred()
    {
        // Stores 250 cigarettes a day, position 249, with Mode false for cigarettes. The visible
        // inputs are then changed to 3 cigarettes and packs mode without a Set. Clicking period 1
        // reloads the stored values: cigarettes mode and 250. The packs list, with only 200
        // positions, shows "1.00" instead.
        Click("OptCigsPerDayPast");
        Pick("comCigsPerDayPast", "250");
        w->SetSmokingParametersPast(1);
        QCOMPARE(SinParameters[1].Index[1], qint16(249));
        QVERIFY(!SinParameters[1].Mode[1]);
        Pick("comCigsPerDayPast", "3");
        Click("OptPacksPerDayPast");
        Click("optTimePeriodPast(1)");
        QVERIFY(w->OptCigsPerDayPast->Value());
        QVERIFY(Platform::Visible(w->comCigsPerDayPast) && !Platform::Visible(w->comPacksPerDayPast));
        QCOMPARE(w->comCigsPerDayPast->Text(), QStringLiteral("250"));
        QCOMPARE(w->comPacksPerDayPast->Text(), QStringLiteral("1.00"));
    }

    // ------------------------------------------------------------ tabs

    void tabSwitching()
    {
        // Changing the unit, then leaving and reopening the FUTURE tab before
        // its period 1 is set, loads it again with the defaults, lists once.
        ClickTab(1);
        // The FUTURE tab uses SinTab 2. The currency bar is dropped there, and the window loses
        // its 750 twips: 11250 - 750 = 10500.
        QCOMPARE(CurrentSinTab, qint16(2));
        QVERIFY(!Platform::Visible(w->cmdEuro) && !Platform::Enabled(w->cmdEuro));
        QCOMPARE(WindowHeight(), 10500);
        // These changes are never set, so reopening the tab must discard them.
        Click("OptCigsPerDayFut");
        Pick("comInitialCostFut", "$8.00");
        ClickTab(0);
        QCOMPARE(CurrentSinTab, qint16(1));
        QCOMPARE(WindowHeight(), 10500);
        ClickTab(1);
        QCOMPARE(CurrentSinTab, qint16(2));
        // 10500 - 750 is below the limit: the resize rule restores 10500.
        QCOMPARE(WindowHeight(), 10500);
        // The counts equal the list sizes from lists_data, so reloading did not append a second
        // copy of any list.
        QCOMPARE(w->comPacksPerDayFut->ListCount(), 200);
        QCOMPARE(w->comCigsPerDayFut->ListCount(), 300);
        QCOMPARE(w->comInitialCostFut->ListCount(), 277);
        QCOMPARE(w->comPercentIncreaseFut->ListCount(), 101);
        QVERIFY(w->OptPacksPerDayFut->Value());
        QVERIFY(Platform::Visible(w->comPacksPerDayFut) && !Platform::Visible(w->comCigsPerDayFut));
        QCOMPARE(w->lblSmokesPerDayFut->text(), QStringLiteral("Packs Per Day"));
        QCOMPARE(w->comInitialCostFut->Text(), QStringLiteral("$5.00"));

        // The TOTAL tab keeps the SinTab of the tab shown before it.
        ClickTab(2);
        QCOMPARE(CurrentSinTab, qint16(2));
        ClickTab(0);
        ClickTab(2);
        QCOMPARE(CurrentSinTab, qint16(1));
        // The TOTAL rate lists are filled once; the texts shown stay.
        QCOMPARE(w->comInterestRateFutureDateTot->ListCount(), 101);
        QCOMPARE(w->comInflationRateFutureDateTot->ListCount(), 101);
        QCOMPARE(w->comInterestRateFutureDateTot->List(100), QStringLiteral("100%"));
        QCOMPARE(w->comInterestRateFutureDateTot->Text(), QStringLiteral("5%"));
        QCOMPARE(w->comInflationRateFutureDateTot->Text(), QStringLiteral("3%"));
    }

    // Changing the tab by mouse or keys while a list of the page has the
    // focus rebuilds no date list: the FUTURE tab opens with its own load.
    void tabChangeLeavesDateListsAlone_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("mouse") << 0;
        QTest::newRow("Ctrl+Tab") << 1;
        QTest::newRow("arrow key on the tab strip") << 2;
    }

    void tabChangeLeavesDateListsAlone()
    {
        QFETCH(int, how);
        // Qt would hand the focus on to the first control of the FUTURE page
        // after these in the focus chain: its start list.
        QWidget *focused = how == 0 ? static_cast<QWidget *>(w->comStartPast)
                           : how == 1 ? static_cast<QWidget *>(w->rbnEnabledPeriodPast[1])
                                      : static_cast<QWidget *>(w->SSTab_PastFutureSwitch->tabBar());
        focused->setFocus(Qt::TabFocusReason);
        QVERIFY(focused->hasFocus());
        // Counts focus arrivals on the FUTURE start list. Zero means the change never passed the
        // focus there, so no focus handler rebuilt its list.
        QSignalSpy startFocus(w->comStartFut, &ComboBox::GotFocus);
        if (how == 0)
            ClickTab(1);
        else if (how == 1)
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        else
            QTest::keyClick(focused, Qt::Key_Right);
        // The tab changed, the strip kept the focus, and no message was raised. The date lists
        // hold the load's defaults: start Apr 2008, stop 120 months later, and 76 start entries.
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 1);
        QCOMPARE(startFocus.count(), 0);
        QVERIFY(w->SSTab_PastFutureSwitch->tabBar()->hasFocus());
        QVERIFY(g_messages.isEmpty());
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("Apr - 2008"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("Apr - 2018"));
        QCOMPARE(w->comStartFut->ListCount(), 76);
        QVERIFY(w->SSTab_PastFutureSwitch->TabsEnabled());
    }

    void totalTabRetiresCurrencySwitch()
    {
        // The TOTAL tab also drops the currency bar and its 750 twips, and keeps SinTab 1 from the
        // PAST tab before it.
        ClickTab(2);
        QVERIFY(!Platform::Visible(w->cmdEuro) && !Platform::Enabled(w->cmdEuro));
        QCOMPARE(WindowHeight(), 10500);
        QCOMPARE(CurrentSinTab, qint16(1));
    }

    // ------------------------------------------------------------ currency switch

    void euroSwitch()
    {
        // The $8.00 pick is not set, so the switch must not carry it over.
        Pick("comInitialCostPast", "$8.00");
        // The switch turns off DollarMode and removes its own bar. It refills all four cost lists,
        // on both tabs, with the same 277 amounts behind the euro sign.
        Click(w->cmdEuro);
        QVERIFY(!DollarMode);
        QVERIFY(!Platform::Visible(w->cmdEuro) && !Platform::Enabled(w->cmdEuro));
        QCOMPARE(WindowHeight(), 10500);
        for (ComboBox *c : {w->comInitialCostPast, w->comFinalCostPast, w->comInitialCostFut, w->comFinalCostFut}) {
            QCOMPARE(c->ListCount(), 277);
            QCOMPARE(c->List(0), Euro + "0.10");
            QCOMPARE(c->List(276), Euro + "100.00");
        }
        // The earlier choice is gone; the defaults show in euros.
        QCOMPARE(w->comInitialCostPast->Text(), Euro + "5.00");
        QCOMPARE(w->comFinalCostPast->Text(), Euro + "7.00");
        QCOMPARE(w->comInitialCostFut->Text(), Euro + "5.00");
        QCOMPARE(w->comFinalCostFut->Text(), Euro + "7.00");
        // Texts stored before the switch keep their "$"; the other lists hold no money.
        QCOMPARE(SinParameters[1].InitialCost[1], QStringLiteral("$5.00"));
        QCOMPARE(w->comPacksPerDayPast->List(0), QStringLiteral("0.05"));

        // Opening the FUTURE tab loads it in euros, once.
        ClickTab(1);
        QCOMPARE(w->comInitialCostFut->ListCount(), 277);
        QCOMPARE(w->comInitialCostFut->Text(), Euro + "5.00");
        // FUTURE is loaded after the switch, so its stored defaults are written in euros.
        QCOMPARE(SinParameters[2].InitialCost[1], Euro + "5.00");
        QCOMPARE(WindowHeight(), 10500);
    }

    // A price stored in dollars comes back as the euro entry of the same amount.
    void euroRestoresStoredPricesByValue()
    {
        // The picks of 9 and 12 euros are never set. Clicking period 1 brings back the stored
        // "$5.00" and "$7.00" as the euro entries of the same amounts, so the stored price is
        // matched by its value and not by its text.
        Click(w->cmdEuro);
        Pick("comInitialCostPast", Euro + "9.00");
        Pick("comFinalCostPast", Euro + "12.00");
        Click("optTimePeriodPast(1)");
        QCOMPARE(w->comInitialCostPast->Text(), Euro + "5.00");
        QCOMPARE(w->comFinalCostPast->Text(), Euro + "7.00");
    }

    // ------------------------------------------------------------ cost model

    void costModel_data()
    {
        QTest::addColumn<bool>("euro");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QString>("inflation");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<int>("perDayIndex");
        QTest::addColumn<bool>("packs");
        QTest::addColumn<QString>("increase");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QString>("startingCost");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("cumulative");
        // 5 x (1 + 0.1/12) x 30.42 = 153.3675 -> 153.37; x (1 + 0.02/12).
        QTest::newRow("one month, percent") << false << "Jun - 2008" << "Jun - 2008" << "5%" << "3%" << "$5.00"
                                            << "$7.00" << 19 << true << "10%" << true << "0" << 153.37
                                            << 153.62561666666667;
        // 20 cigarettes = 1 pack; (5 + m/6) x 30.42 summed over 12 months = 30.42 x 73.
        QTest::newRow("a year, linear, cigarettes") << false << "Jan - 2009" << "Dec - 2009" << "5%" << "3%"
                                                    << "$5.00" << "$7.00" << 19 << false << "10%" << false << "0"
                                                    << 2220.66 << 2243.644284518725;
        // Savings equal to inflation: cumulative = starting amount + cost.
        QTest::newRow("two years, equal rates") << false << "Jan - 2010" << "Dec - 2011" << "4%" << "4%"
                                                << "$4.00" << "$7.00" << 39 << true << "12%" << true << "$1,500"
                                                << 6629.87 << 8129.87;
        // 250 cigarettes: a position the packs list does not have.
        QTest::newRow("250 cigarettes, linear") << false << "Jan - 2009" << "Dec - 2011" << "6%" << "2%"
                                                << "$10.00" << "$12.00" << 249 << false << "0%" << false << "0"
                                                << 150959.34 << 160350.44914564464;
        // Euro texts give the same cost as dollars. The cumulative is (1000 + 153.37) * (1 +
        // 0.02/12) = 1155.29…, so the euro starting amount parses as 1000.
        QTest::newRow("euro texts") << true << "Jun - 2008" << "Jun - 2008" << "5%" << "3%" << Euro + "5.00"
                                    << Euro + "7.00" << 19 << true << "10%" << true << Euro + "1,000" << 153.37
                                    << 1155.2922833333332;
    }

    void costModel()
    {
        QFETCH(bool, euro);
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, interest);
        QFETCH(QString, inflation);
        QFETCH(QString, initial);
        QFETCH(QString, final);
        QFETCH(int, perDayIndex);
        QFETCH(bool, packs);
        QFETCH(QString, increase);
        QFETCH(bool, percent);
        QFETCH(QString, startingCost);
        QFETCH(double, cost);
        QFETCH(double, cumulative);
        // The switch comes before the FUTURE tab opens, so that tab loads in euros.
        if (euro)
            Click(w->cmdEuro);
        ClickTab(1);   // loads the FUTURE lists; the tab shows packs per day
        // The same stored period goes through the PAST and FUTURE versions of both functions, and
        // each must give the same cost and cumulative.
        for (bool future : {true, false}) {
            const qint16 t = future ? 2 : 1;
            StorePeriod(t, start, stop, interest, inflation, initial, final, perDayIndex, packs, increase, percent);
            const double c = future ? w->CostInPeriodFuture(1) : w->CostInPeriodPast(1);
            const double cum = future ? w->CumulativeCostInPeriodFuture(startingCost, 1, stop)
                                      : w->CumulativeCostInPeriodPast(startingCost, 1, stop);
            QCOMPARE(c, cost);
            QCOMPARE(cum, cumulative);
        }
        // No input in these rows may raise a warning.
        QVERIFY(g_messages.isEmpty());
    }

    void cumulativeOutOfRange_data()
    {
        QTest::addColumn<QString>("startingCost");
        QTest::addColumn<QString>("calculateTo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("cumulative");
        // One month past the stop: month 2 at the one-month period's own length.
        QTest::newRow("beyond the stop") << "0" << "Jul - 2008"
                                         << "Warning, Date out of Range\r\nDate Beyond End Date1"
                                         << 308.78940936111115;
        // Before the start no month is added: the starting amount comes back.
        QTest::newRow("two months before the start")
            << "$100" << "Apr - 2008" << "Warning, Date out of Range\r\nDate Before Start Date1" << 100.0;
        // May 2008 is the month just before a June start. It gives no warning and no growth, so
        // the warning begins two months before the start.
        QTest::newRow("the month before the start") << "$100" << "May - 2008" << QString() << 100.0;
    }

    void cumulativeOutOfRange()
    {
        QFETCH(QString, startingCost);
        QFETCH(QString, calculateTo);
        QFETCH(QString, message);
        QFETCH(double, cumulative);
        ClickTab(1);
        // FUTURE period 1 is one month, June 2008, costing 153.37 as in the first costModel row.
        StorePeriod(2, "Jun - 2008", "Jun - 2008", "5%", "3%", "$5.00", "$7.00", 19, true, "10%", true);
        QCOMPARE(w->CumulativeCostInPeriodFuture(startingCost, 1, calculateTo), cumulative);
        // Exactly one message with this text is expected, or none when the row's message is empty.
        QCOMPARE(g_messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    void growthBetweenDates_data()
    {
        QTest::addColumn<bool>("afterLast");
        QTest::addColumn<QString>("startingCost");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("value");
        // Between periods at period 1's rates, 5% - 3%: 1 + 0.02/12 a month.
        QTest::newRow("consecutive months") << false << "$1,234" << 0.0 << "Mar - 2009" << "Apr - 2009" << 1234.0;
        // One month between Mar and May grows the amount once: 1234 * (1 + 0.02/12) = 1236.0566….
        // Consecutive months grow it zero times.
        QTest::newRow("one month between") << false << "$1,234" << 0.0 << "Mar - 2009" << "May - 2009"
                                           << 1236.0566666666666;
        // Mar 2009 to Mar 2010 has eleven months strictly between them, giving 1234 * (1 +
        // 0.02/12)^11 = 1256.81….
        QTest::newRow("eleven months between")
            << false << "$1,234" << 0.0 << "Mar - 2009" << "Mar - 2010" << 1256.812806899474;
        // A euro sign in the starting amount is read like "$", giving the same result as the
        // dollar row.
        QTest::newRow("euro starting amount") << false << Euro + "1,234" << 0.0 << "Mar - 2009" << "May - 2009"
                                              << 1236.0566666666666;
        // After the last period at a yearly net rate in percent.
        QTest::newRow("after, 57 months at 2%") << true << "$10,000" << 2.0 << "Mar - 2003" << "Jan - 2008"
                                                << 10995.718988468203;
        QTest::newRow("after, 57 months at -1%") << true << "$10,000" << -1.0 << "Mar - 2003" << "Jan - 2008"
                                                 << 9535.915892871288;
        QTest::newRow("after, the next month") << true << "$10,000" << 2.0 << "Mar - 2003" << "Apr - 2003"
                                               << 10000.0;
    }

    void growthBetweenDates()
    {
        QFETCH(bool, afterLast);
        QFETCH(QString, startingCost);
        QFETCH(double, rate);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, value);
        if (afterLast) {
            QCOMPARE(w->CostAfterLastPeriod(startingCost, rate, from, to), value);
            return;
        }
        // Gives PAST period 1 the rates of 5% savings and 3% inflation, so each month between
        // periods grows by 1 + 0.02/12.
        StorePeriod(1, "Jan - 2009", "Mar - 2009", "5%", "3%", "$5.00", "$7.00", 19, true, "10%", true);
        QCOMPARE(w->CumulativeCostBetweenPeriodPast(startingCost, 1, from, to), value);
    }

    // ------------------------------------------------------------ setting periods

    void setPeriodOne_data()
    {
        QTest::addColumn<bool>("future");
        QTest::addColumn<QString>("caption");
        // 121 months of 1 pack a day at $5.00 rising 10% a year, saved at 5% - 3%.
        QTest::newRow("past") << false << "Past Period 1 SET to Dates: (Mar - 1998) to (Mar - 2008)";
        QTest::newRow("future") << true << "Future Period 1 SET to Dates: (Apr - 2008) to (Apr - 2018)";
    }

    void setPeriodOne()
    {
        QFETCH(bool, future);
        QFETCH(QString, caption);
        if (future)
            ClickTab(1);
        PeriodTab &t = w->TabOf(future);
        Click(t.cmdSetPeriodParams);
        QVERIFY(g_messages.isEmpty());
        QCOMPARE(t.optTimePeriod[1]->text(), caption);
        // Amounts are shown rounded to whole dollars with a thousands separator. The total equals
        // period 1's cost, since only period 1 is set.
        QCOMPARE(t.txtResultsPeriod[1]->Text(), QStringLiteral("$31,832"));
        QCOMPARE(t.txtCumulativeResultsPeriod[1]->Text(), QStringLiteral("$34,712"));
        QCOMPARE(t.txtResultsTotal->Text(), QStringLiteral("$31,832"));
        QVERIFY(Platform::Visible(t.txtResultsPeriod[1]) && Platform::Enabled(t.txtResultsPeriod[1]));
        QVERIFY(Platform::Enabled(t.cmdAdvResultsDoc));
        // The currency bar is gone after a past Set (and after opening FUTURE).
        QVERIFY(!Platform::Visible(w->cmdEuro));
        QCOMPARE(WindowHeight(), 10500);
    }

    // Period 2 visited for the first time starts the month after period 1
    // stops, with the inputs shown; Set chains it on from period 1's box.
    void futurePeriodTwo()
    {
        // Period 1 is set first, because period 2's defaults come from its stop month.
        ClickTab(1);
        Click(w->cmdSetPeriodParamsFut);
        Click("optTimePeriodFut(2)");
        QCOMPARE(w->CurrentPeriodFuture, qint16(2));
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("May - 2018"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("May - 2018"));
        QCOMPARE(w->frmSetStartFut->title(), QStringLiteral("Future Period 2: Date Started Smoking"));
        QCOMPARE(w->cmdSetPeriodParamsFut->text(), QStringLiteral("Set Future Period 2 Parameters"));
        QCOMPARE(w->comPacksPerDayFut->Text(), QStringLiteral("1.00"));
        // Opening period 2 clears its first-visit flag for SinTab 2, even before Set.
        QVERIFY(!PeriodFirstVisit[2][2]);
        Click(w->cmdSetPeriodParamsFut);
        // Period 2 is one month at the defaults, so it costs $153, as in costModel's first row.
        QCOMPARE(w->txtResultsPeriodFut[2]->Text(), QStringLiteral("$153"));
        // Period 1's $34,712 carried one month at 1 + 0.02/12 is about $34,770, and adding $153
        // gives $34,923. The total adds costs only: 31,832 + 153 = 31,985.
        QCOMPARE(w->txtCumulativeResultsPeriodFut[2]->Text(), QStringLiteral("$34,923"));
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$31,985"));

        // Back to period 1: its own stored dates come back.
        Click("optTimePeriodFut(1)");
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("Apr - 2008"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("Apr - 2018"));
    }

    // A period switched off stays out of the results when a later Set runs.
    void switchedOffPeriodStaysOffAfterSet()
    {
        ClickTab(1);
        Click(w->cmdSetPeriodParamsFut);
        Click("optTimePeriodFut(2)");
        Click(w->cmdSetPeriodParamsFut);
        // With period 1 off, the total is period 2 alone. Its cumulative is 153.37 * (1 + 0.02/12)
        // = 153.63, shown as $154.
        Click(w->rbnDisabledPeriodFut[1]);
        QVERIFY(!Platform::Visible(w->txtResultsPeriodFut[1]));
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$153"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[2]->Text(), QStringLiteral("$154"));

        // Setting period 2 again must keep period 1 excluded and hidden, and give the same
        // numbers.
        Click(w->cmdSetPeriodParamsFut);   // period 2 again
        QVERIFY(!PeriodIncluded[1][2]);
        QVERIFY(!Platform::Visible(w->txtResultsPeriodFut[1]) && !Platform::Enabled(w->txtResultsPeriodFut[1]));
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$153"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[2]->Text(), QStringLiteral("$154"));

        // Switching period 1 back on restores its box and the full total.
        Click(w->rbnEnabledPeriodFut[1]);
        QVERIFY(Platform::Visible(w->txtResultsPeriodFut[1]));
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$31,985"));
    }

    // A stop month before the start month is refused: a message, nothing stored.
    void stopBeforeStartRefused()
    {
        ClickTab(1);
        // The default start list has no month after the Apr 2018 stop, so one is added for the
        // pick.
        w->comStartFut->AddItem(QStringLiteral("May - 2020"));
        Pick("comStartFut", "May - 2020");
        Click(w->cmdSetPeriodParamsFut);
        // The refusal raises one message, leaves the period unset and the stored start unchanged,
        // and keeps the total box hidden.
        QCOMPARE(g_messages.size(), 1);
        QVERIFY(!PeriodSet[1][2]);
        QCOMPARE(PeriodStartDate[1][2], QStringLiteral("Apr - 2008"));
        QVERIFY(!Platform::Visible(w->txtResultsTotalFut));
    }

    void updateButton()
    {
        // A past Set comes first so the TOTAL tab has results. Its update button then starts
        // disabled.
        Click(w->cmdSetPeriodParamsPast);
        ClickTab(2);
        QVERIFY(!Platform::Enabled(w->cmdCumulativeFutureDateTot));
        // The user clicks into the typing field of the savings-rate box.
        QLineEdit *field = w->comInterestRateFutureDateTot->lineEdit();
        // A mouse click in the savings-rate box's edit field enables the update button. Clicking
        // the button disables it again.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, field->height() / 2));
        QVERIFY(Platform::Enabled(w->cmdCumulativeFutureDateTot));
        Click(w->cmdCumulativeFutureDateTot);
        QVERIFY(!Platform::Enabled(w->cmdCumulativeFutureDateTot));
    }
};

// Builds main() for the class; the .moc include after it supplies the meta-object code for the
// Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestSmokingWindow)
#include "tst_smoking_window.moc"

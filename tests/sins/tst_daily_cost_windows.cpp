// The daily-cost sin windows driven as a user drives them: gambling, jail
// time and drug use, reached through the switch window; their lists and
// defaults, the unit options, setting periods per day and per month, one
// month-by-month report and the switch to and from a window. The present
// month is March 2008 throughout; every amount is worked out by hand.
#include <QtTest>

#include "../results/ReportFixture.h"
#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "engine/ZoS_CombFunctions.h"
#include "platform/Grid.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "sins/daily_cost/DailyCostSinWindow.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

const QString Euro = QString(QChar(0x20AC));
const QString Rule = QString(88, u'_') + QStringLiteral("\r\n");

} // namespace

class TestDailyCostWindows : public QObject {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;
    DailyCostSinWindow *w = nullptr;

    // The sin's window, reached through the switch window from the smoking window.
    void Open(int sinIndex)
    {
        SwitchTo(smoking, sinIndex);
        w = dynamic_cast<DailyCostSinWindow *>(SinWindowFor(sinIndex));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    Platform::ComboBox *Combo(const QString &name) { return Control<Platform::ComboBox>(w, name); }
    void Click(QAbstractButton *b) { SinWindowDriver::Click(b); }
    void Click(const QString &name) { SinWindowDriver::Click(w, name); }
    void ClickTab(int tab) { SinWindowDriver::ClickTab(w, tab); }
    void Pick(const QString &combo, const QString &entry) { SinWindowDriver::Pick(w, combo, entry); }
    // The user opens a list (it gets the focus and is rebuilt) and picks an entry.
    void Choose(const QString &combo, const QString &entry)
    {
        Platform::ComboBox *c = Combo(combo);
        c->setFocus(Qt::MouseFocusReason);
        QVERIFY(c->hasFocus());
        Pick(combo, entry);
    }
    // A period of whole months: the start from the yearly list, then the
    // monthly lists around it.
    void ChooseMonths(const QString &S, const QString &yearlyStart, const QString &start, const QString &stop)
    {
        Choose("comStart" + S, yearlyStart);
        Choose("comStop" + S, yearlyStart);
        Click("optFineDateStart" + S);
        Choose("comStart" + S, start);
        Click("optFineDateStop" + S);
        Choose("comStop" + S, stop);
    }
    QString ListSummary(const QString &name)
    {
        const Platform::ComboBox *c = Combo(name);
        return QStringLiteral("%1 entries %2 .. %3, shows %4")
            .arg(c->ListCount())
            .arg(c->List(0), c->List(c->ListCount() - 1), c->Text());
    }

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
        w = nullptr;
    }

    // ------------------------------------------------------------ set-up at the first visit

    void firstVisit_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("pastCaptions");   // start, stop, amount, increase, on/off frames
        QTest::addColumn<QString>("amountLabel");
        QTest::addColumn<QString>("increaseLabel");
        QTest::addColumn<QString>("amountList");
        QTest::addColumn<QString>("increaseShown");
        QTest::addColumn<bool>("perDay");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("perMonthLast");

        QTest::newRow("gambling") << 2 << "Haskerel"
                                  << QStringList{"Past Period 1: Date Started Gambling",
                                                 "Past Period 1: Date Stopped Gambling", "Past Period 1: Gambling Cost",
                                                 "Past Period 1: Gambling Cost Change",
                                                 "Enable/Disable Periods of Gambling"}
                                  << "Haskerel, Per Day" << "lblGamblePercentIncreasePast:Yearly Increase In Gambling Rate"
                                  << "221 entries $0 .. $2500, shows $20" << "5%" << true << 20 << "$75000";
        QTest::newRow("jail time") << 5 << "Torvessa"
                                   << QStringList{"Past Period 1: Date Entered Jail",
                                                  "Past Period 1: Date Released from Jail",
                                                  "Past Period 1: Jail Time Cost",
                                                  "Past Period 1: % Increase in Jail Time Cost",
                                                  "Enable/Disable Periods in Jail"}
                                   << "Torvessa (Lost Wages), Per Month"
                                   << "lblJailPercentIncreasePast:Yearly % Increase In Jail Costs (% Wage Increase)"
                                   << "257 entries $0 .. $300000, shows $2400" << "5%" << false << 56 << "$300000";
        QTest::newRow("drug use") << 6 << "Delvaran"
                                  << QStringList{"Past Period 1: Date Started Using Drugs",
                                                 "Past Period 1: Date Stopped Using Drugs", "Past Period 1: Drug Cost",
                                                 "Past Period 1: Drug Cost Change",
                                                 "Enable/Disable Periods of Drug Use"}
                                  << "Delvaran, Per Day" << "lblDrugPercentIncreasePast:Yearly % Increase In Drug Cost"
                                  << "221 entries $0 .. $2500, shows $20" << "10%" << true << 20 << "$75000";
    }

    void firstVisit()
    {
        QFETCH(int, sin);
        QFETCH(QString, title);
        QFETCH(QStringList, pastCaptions);
        QFETCH(QString, amountLabel);
        QFETCH(QString, increaseLabel);
        QFETCH(QString, amountList);
        QFETCH(QString, increaseShown);
        QFETCH(bool, perDay);
        QFETCH(int, position);
        QFETCH(QString, perMonthLast);
        Open(sin);
        const qint16 t = w->SinTabPast();

        QVERIFY(!smoking->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("The \"%1\"").arg(title));
        QCOMPARE(CurrentSinName, SinNames().at(sin));
        QCOMPARE(CurrentSinTab, qint16(2 * sin + 1));
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(1), QStringLiteral("FUTURE %1").arg(title));
        QCOMPARE(w->frmResultsPast->title(), QStringLiteral("Past %1 Results").arg(title));

        const QStringList shown = {w->frmSetStartPast->title(), w->frmSetStopPast->title(), w->frmDailyPast->title(),
                                   w->frmCostChangePast->title(), w->TabOf(false).frmEnableDisable->title()};
        QCOMPARE(shown, pastCaptions);
        QCOMPARE(w->cmdSetPeriodParamsPast->text(), QStringLiteral("Set Past Period 1 Parameters"));
        QCOMPARE(w->comStartPast->toolTip(), QStringLiteral("Start %1 Date for Period").arg(SinNames().at(sin)));
        QCOMPARE(w->lblCostOfPast->text(), amountLabel);
        const QString increaseName = increaseLabel.section(u':', 0, 0);
        QCOMPARE(Control<QLabel>(w, increaseName)->text(), increaseLabel.section(u':', 1));
        QCOMPARE(w->optPerDayPast->Value(), perDay);
        QCOMPARE(w->optPerMonthPast->Value(), !perDay);
        QCOMPARE(ListSummary("comCostofPast"), amountList);
        QCOMPARE(w->comPercentIncreasePast->Text(), increaseShown);
        QCOMPARE(ListSummary("comInterestRate1Past"), QStringLiteral("101 entries 0% .. 100%, shows 5%"));
        QCOMPARE(ListSummary("comInflationRate1Past"), QStringLiteral("101 entries 0% .. 100%, shows 3%"));
        // Every period holds the default position; period 1 is stored in the
        // unit shown, the others per day until they are first visited.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(SinParameters[t].Index[k], qint16(position));
            QCOMPARE(SinParameters[t].Mode[k], k == 1 ? perDay : true);
            QVERIFY(PeriodFirstVisit[k][t] && PeriodIncluded[k][t] && !PeriodSet[k][t]);
        }
        // No price inputs: the amount is the money spent.
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("comInitialCostPast")));
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("OptCigPercentCostIncreasePast")));

        // The other unit's list: the same positions, thirty times the amounts.
        Click(perDay ? w->optPerMonthPast : w->optPerDayPast);
        QCOMPARE(Combo("comCostofPast")->ListCount(), amountList.section(u' ', 0, 0).toInt());
        QCOMPARE(Combo("comCostofPast")->ListIndex(), position);
        if (perDay)
            QCOMPARE(Combo("comCostofPast")->List(Combo("comCostofPast")->ListCount() - 1), perMonthLast);

        // The FUTURE tab is filled when it is first opened.
        QCOMPARE(w->comCostofFut->ListCount(), 0);
        QVERIFY(!Platform::Visible(w->txtResultsTotalFut));
    }

    // ------------------------------------------------------------ setting a period

    // Three-month periods: PAST Jan - Mar 2008, FUTURE Apr - Jun 2008, saved
    // at 5% less 3% inflation. $20 a day at 10% a year costs 613.47, 618.58
    // and 623.74 (d x (1 + 0.10 / 12)^m x 30.42, to the cent) = 1,855.79, with
    // interest 1,861.97. $2400 a month at 5% (jail's default): 2,410.00,
    // 2,420.04, 2,430.13 = 7,260.17, with interest 7,284.36. $80 a day at 5%:
    // 2,443.74, 2,453.92, 2,464.15 = 7,361.81, with interest 7,386.34.
    // $600 a month at 10%: 605.00, 610.04, 615.13 = 1,830.17, with interest 1,836.27.
    void setPeriod_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        QTest::addColumn<bool>("euro");
        QTest::addColumn<QString>("unit");      // the option clicked, or empty
        QTest::addColumn<QString>("amount");    // the entry picked, or empty
        QTest::addColumn<QString>("increase");  // the entry picked, or empty
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("cumulative");
        QTest::addColumn<QString>("dailyCell"); // the report's first row, per day and month cost
        QTest::addColumn<QString>("monthCell");

        QTest::newRow("gambling, future, per day") << 2 << true << false << "" << "" << "10%" << "$1,856" << "$1,862"
                                                   << "20.00        " << "$613.47      ";
        QTest::newRow("gambling, past, per month") << 2 << false << false << "optPerMonth" << "$600" << "10%"
                                                   << "$1,830" << "$1,836" << "19.72        " << "$605.00      ";
        QTest::newRow("jail time, past, per month") << 5 << false << false << "" << "" << "" << "$7,260" << "$7,284"
                                                    << "78.90        " << "$2,410.00    ";
        QTest::newRow("jail time, future, per day") << 5 << true << false << "optPerDay" << "" << "" << "$7,362"
                                                    << "$7,386" << "80.00        " << "$2,443.74    ";
        QTest::newRow("drug use, past, per day") << 6 << false << false << "" << "" << "" << "$1,856" << "$1,862"
                                                 << "20.00        " << "$613.47      ";
        // In euros the amounts and the results carry the euro sign; the figures stay.
        QTest::newRow("drug use, future, euros") << 6 << true << true << "" << Euro + "20" << "" << Euro + "1,856"
                                                 << Euro + "1,862" << "20.00        " << Euro + "613.47      ";
    }

    void setPeriod()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(bool, euro);
        QFETCH(QString, unit);
        QFETCH(QString, amount);
        QFETCH(QString, increase);
        QFETCH(QString, cost);
        QFETCH(QString, cumulative);
        QFETCH(QString, dailyCell);
        QFETCH(QString, monthCell);
        if (euro)
            Click(smoking->cmdEuro);
        Open(sin);
        const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
        if (future) {
            ClickTab(1);
            ChooseMonths(S, "Apr - 2008", "Apr - 2008", "Jun - 2008");
        } else {
            ChooseMonths(S, "Mar - 2008", "Jan - 2008", "Mar - 2008");
        }
        if (!unit.isEmpty())
            Click(unit + S);
        if (!amount.isEmpty())
            Choose("comCostof" + S, amount);
        if (!increase.isEmpty())
            Choose("comPercentIncrease" + S, increase);
        Click("cmdSetPeriodParams" + S);
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(u'|')));

        PeriodTab &t = w->TabOf(future);
        QCOMPARE(t.optTimePeriod[1]->text(),
                 QStringLiteral("%1 Period 1 SET to Dates: (%2) to (%3)")
                     .arg(t.TabWord(), future ? "Apr - 2008" : "Jan - 2008", future ? "Jun - 2008" : "Mar - 2008"));
        QCOMPARE(t.txtResultsPeriod[1]->Text(), cost);
        QCOMPARE(t.txtCumulativeResultsPeriod[1]->Text(), cumulative);
        QCOMPARE(t.txtResultsTotal->Text(), cost);

        // The spreadsheet report: eight columns, the amount per day and the month's cost.
        Click(t.cmdAdvResultsSpd);
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        QCOMPARE(frmAdvResultsSpd()->windowTitle(), w->Info().Noun + QStringLiteral(" Results - SpreadSheet Style"));
        QCOMPARE(grid->Rows(), 4);
        QCOMPARE(grid->Cols(), 8);
        QCOMPARE(grid->TextMatrix(1, 3), dailyCell);
        QCOMPARE(grid->TextMatrix(1, 4), monthCell);

        // The combined results pick the sin's row up.
        QTest::mouseClick(w->cmdCombinedResults, Qt::LeftButton);
        CombResWindow *c = frmCombRes();
        QCOMPARE((future ? c->txtOopFutSins : c->txtOopPastSins)[sin]->Text(), cost);
    }

    // ------------------------------------------------------------ unit options

    // A unit option shows the stored position in the other unit's list; an
    // amount picked but not set is not carried over.
    void unitOptions_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("otherUnit");
        QTest::addColumn<QString>("shownOther");
        QTest::addColumn<QString>("labelOther");
        QTest::addColumn<QString>("shownBack");
        QTest::newRow("gambling") << 2 << "$45" << "optPerMonthPast" << "$600" << "Haskerel, Per Month" << "$20";
        QTest::newRow("jail time") << 5 << "$3000" << "optPerDayPast" << "$80" << "Torvessa (Lost Wages), Per Day"
                                   << "$2400";
        QTest::newRow("drug use") << 6 << "$45" << "optPerMonthPast" << "$600" << "Delvaran, Per Month" << "$20";
    }

    void unitOptions()
    {
        QFETCH(int, sin);
        QFETCH(QString, picked);
        QFETCH(QString, otherUnit);
        QFETCH(QString, shownOther);
        QFETCH(QString, labelOther);
        QFETCH(QString, shownBack);
        Open(sin);
        const QString amountLabel = w->lblCostOfPast->text();
        Choose("comCostofPast", picked);
        Platform::SetEnabled(w->cmdSetPeriodParamsPast, false);
        w->frmDailyPast->setTitle(QString());
        Click(otherUnit);
        QVERIFY(Platform::Enabled(w->cmdSetPeriodParamsPast));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1") + w->DailyDesign().AmountFrame);
        QCOMPARE(w->lblCostOfPast->text(), labelOther);
        QCOMPARE(w->comCostofPast->Text(), shownOther);
        Click(otherUnit == QStringLiteral("optPerDayPast") ? w->optPerMonthPast : w->optPerDayPast);
        QCOMPARE(w->lblCostOfPast->text(), amountLabel);
        QCOMPARE(w->comCostofPast->Text(), shownBack);
    }

    // Reopening the FUTURE tab before its period 1 is set shows the defaults
    // again, in the unit the user left the tab in, each list filled once.
    void futureReloadShowsDefaults_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<QStringList>("futureCaptions");   // stop, increase and on/off frames
        QTest::addColumn<QString>("otherUnit");
        QTest::addColumn<QString>("amountList");
        QTest::addColumn<QString>("increaseShown");
        QTest::newRow("gambling") << 2
                                  << QStringList{"Future Period 1: Date Stopped Gambling",
                                                 "Future Period 1: Gambling Cost Change",
                                                 "Enable/Disable Periods of Gambling"}
                                  << "optPerMonthFut" << "221 entries $0 .. $75000, shows $600" << "5%";
        QTest::newRow("jail time") << 5
                                   << QStringList{"Future Period 1: Released from Jail",
                                                  "Future Period 1: % Increase in Jail Time Cost",
                                                  "Enable/Disable Periods In Jail"}
                                   << "optPerDayFut" << "257 entries $0 .. $10000, shows $80" << "5%";
        QTest::newRow("drug use") << 6
                                  << QStringList{"Future Period 1: Date Stopped Using Drugs",
                                                 "Future Period 1: Drug Cost Change",
                                                 "Enable/Disable Periods of Drug Use"}
                                  << "optPerMonthFut" << "221 entries $0 .. $75000, shows $600" << "10%";
    }

    void futureReloadShowsDefaults()
    {
        QFETCH(int, sin);
        QFETCH(QStringList, futureCaptions);
        QFETCH(QString, otherUnit);
        QFETCH(QString, amountList);
        QFETCH(QString, increaseShown);
        Open(sin);
        ClickTab(1);
        QCOMPARE(CurrentSinTab, qint16(2 * sin + 2));
        const QStringList shown = {w->frmSetStopFut->title(), w->frmCostChangeFut->title(),
                                   w->TabOf(true).frmEnableDisable->title()};
        QCOMPARE(shown, futureCaptions);
        Click(otherUnit);
        const QString amountLabel = w->lblCostOfFut->text();
        Choose("comCostofFut", w->comCostofFut->List(30));
        Choose("comPercentIncreaseFut", "7%");
        ClickTab(0);
        ClickTab(1);
        QVERIFY(Control<Platform::OptionButton>(w, otherUnit)->Value());
        QCOMPARE(w->lblCostOfFut->text(), amountLabel);
        QCOMPARE(SinParameters[2 * sin + 2].Mode[1], otherUnit == QStringLiteral("optPerDayFut"));
        QCOMPARE(ListSummary("comCostofFut"), amountList);
        QCOMPARE(ListSummary("comPercentIncreaseFut"), QStringLiteral("101 entries 0% .. 100%, shows ") + increaseShown);
        QCOMPARE(w->CurrentPeriodFuture, qint16(1));
        QVERIFY(w->optTimePeriodFut[1]->Value() && !Platform::Enabled(w->optTimePeriodFut[2]));
    }

    // ------------------------------------------------------------ periods

    // A later period starts the month after the one before stops, with the
    // inputs shown; going back restores each period as stored.
    void periodsSeedAndRestore()
    {
        Open(2);
        ClickTab(1);
        Choose("comStopFut", "Apr - 2009");
        Choose("comCostofFut", "$35");
        Click(w->cmdSetPeriodParamsFut);
        QVERIFY(g_messages.isEmpty());
        Click("optTimePeriodFut(2)");
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("May - 2009"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("May - 2009"));
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$35"));
        QCOMPARE(w->frmDailyFut->title(), QStringLiteral("Future Period 2: Gambling Cost"));
        QCOMPARE(w->cmdSetPeriodParamsFut->text(), QStringLiteral("Set Future Period 2 Parameters"));
        QCOMPARE(SinParameters[6].Index[2], qint16(35));
        // Shown per month but not set: period 2 keeps $35 a day.
        Click(w->optPerMonthFut);
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$1050"));
        Click("optTimePeriodFut(1)");
        QVERIFY(w->optPerDayFut->Value());
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$35"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("Apr - 2009"));
        Click("optTimePeriodFut(2)");
        QVERIFY(w->optPerDayFut->Value());
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$35"));
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("May - 2009"));
    }

    // Each period is priced in the unit it was set in: jail time, FUTURE
    // period 1 Apr - Jun 2008 at $2400 a month (7,260.17, with interest
    // 7,284.36), period 2 Jul 2008 at $80 a day, one month at 5% a year:
    // 2,443.74. Period 1 stays at 7,260.17 when period 2 is set per day; the
    // chain carries $7,284 on: (7,284 + 2,443.74) x (1 + 0.02 / 12) = 9,743.95.
    void eachPeriodPricedInItsOwnUnit()
    {
        Open(5);
        ClickTab(1);
        ChooseMonths("Fut", "Apr - 2008", "Apr - 2008", "Jun - 2008");
        Click(w->cmdSetPeriodParamsFut);
        QCOMPARE(w->txtResultsPeriodFut[1]->Text(), QStringLiteral("$7,260"));
        Click("optTimePeriodFut(2)");
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("Jul - 2008"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("Jul - 2008"));
        Click(w->optPerDayFut);
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$80"));
        Click(w->cmdSetPeriodParamsFut);
        QVERIFY(g_messages.isEmpty());
        QCOMPARE(w->txtResultsPeriodFut[1]->Text(), QStringLiteral("$7,260"));
        QCOMPARE(w->txtResultsPeriodFut[2]->Text(), QStringLiteral("$2,444"));
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$9,704"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[1]->Text(), QStringLiteral("$7,284"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[2]->Text(), QStringLiteral("$9,744"));
        // Switching period 1 off and on again recomputes it the same way.
        Click(w->rbnDisabledPeriodFut[1]);
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$2,444"));
        Click(w->rbnEnabledPeriodFut[1]);
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$9,704"));
    }

    // ------------------------------------------------------------ reports

    // Gambling, FUTURE period 1 Jan - Feb 2030 and period 2 May 2030, both $20
    // a day rising 10% a year, saved at 5% less 3%: 613.47 and 618.58 in the
    // first period, two gap months earning interest only, then 613.47 again.
    void gamblingDocument()
    {
        Open(2);
        const qint16 t = w->SinTabFuture();
        // start, stop, savings, inflation, yearly rise, amount position, per day, (no prices)
        ReportFixture::SetPeriod(w, true, 1, {"Jan - 2030", "Feb - 2030", "5%", "3%", "10%", 20, true, "", "", true},
                                 true);
        ReportFixture::SetPeriod(w, true, 2, {"May - 2030", "May - 2030", "5%", "3%", "10%", 20, true, "", "", true},
                                 true);
        qint16 index = 0;
        const QString csv = ZoS_CombFunctions::BuildAdvResultsDocFuture(w, false, true, index, t);
        const QString block1 = QStringLiteral(
            "Future Period 1 Set and Enabled and has the following Parmeters:\r\n"
            "Start Gambling Date for Period is: Jan - 2030\r\n"
            "Stop Gambling Date for Period is: Feb - 2030\r\n"
            "Haskerel Per Day During Period: 20.00\r\n"
            "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
            "Yearly Inflation Rate: 3%\r\n") + Rule;
        const QString block2 = QStringLiteral(
            "Future Period 2 Set and Enabled and has the following Parmeters:\r\n"
            "Start Gambling Date for Period is: May - 2030\r\n"
            "Stop Gambling Date for Period is: May - 2030\r\n"
            "Haskerel Per Day During Period: 20.00\r\n"
            "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
            "Yearly Inflation Rate: 3%\r\n") + Rule;
        const QString header = QStringLiteral(
            "Index\tPeriod\tEval.           \tGambling         \tGambling           \tGambling Cost:     \tCumulative         \tCumulative          \r\n"
            "     \t      \tMonth           \tCost           \tCost                \tMonth With         \tGambling Cost:     \tGambling Cost       \r\n"
            "     \t      \t                \tPer Day        \tPer Month          \tInterest           \tIn Month           \tIn Month            \r\n"
            "     \t      \t                \t               \tOut of             \t                   \tOut of             \tWith                \r\n"
            "     \t      \t                \t               \tPocket             \t                   \tPocket             \tInterest            \r\n"
            "\r\n");
        const QString rows = QStringLiteral(
            "1 \t1 \tJan - 2030 \t20.00        \t$613.47        \t$614.49        \t$613           \t$614          \r\n"
            "2 \t1 \tFeb - 2030 \t20.00        \t$618.58        \t$620.64        \t$1,232         \t$1,235        \r\n"
            "3 \tN/A \tMar - 2030 \t0.00         \t$0.00            \t$2.06          \t$1,232         \t$1,237        \r\n"
            "4 \tN/A \tApr - 2030 \t0.00         \t$0.00            \t$2.06          \t$1,232         \t$1,239        \r\n"
            "5 \t2 \tMay - 2030 \t20.00        \t$613.47        \t$616.56        \t$1,846         \t$1,856        \r\n");
        QCOMPARE(csv, block1 + block2 + header + rows);
        QCOMPARE(index, qint16(5));

        // The past tab's parameter block names the amount in its own words.
        ReportFixture::SetPeriod(w, false, 1, {"Jan - 2007", "Feb - 2007", "5%", "3%", "10%", 20, false, "", "", true},
                                 true);
        QVERIFY(w->ParametersInPeriodDocPast(1).contains(
            QStringLiteral("\r\nGambling Cost Per Day During Period: 19.72\r\n")));

        const QString doc = ZoS_CombFunctions::BuildAdvResultsDocFuture(w, true, true, index, t);
        QVERIFY(doc.startsWith(block1 + block2 + QStringLiteral(" Month Number 1:")));
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 1: Gambling Results for the Beginning to End of Jan - 2030 of Period 1\r\n"
            " Period 1: Jan - 2030 to Feb - 2030\r\n"
            " Gambles Per Day: 20.00       \r\n"
            " Cost of a Gamble: $20.17          \r\n"
            " Out of Pocket Monthly Haskerel: $613.47       \r\n"
            " Monthly Cost of Gambles Including Interest for Month: $614.49       \r\n"
            " Cumulative Cost of Gambles Thru Month: $613          \r\n"
            " Cumulative Cost of Gambles Thru Month with Interest: $614          \r\n") + Rule));
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 3: Gambling Results for the Beginning to End of Mar - 2030\r\n"
            " Period 1: Feb - 2030 to May - 2030\r\n"
            " Gambles Per Day: 0.00        \r\n"
            " Cost of a Gamble: N/A             \r\n"
            " Out of Pocket Monthly Haskerel: $0.00           \r\n")));
    }

    // Gambling grid, FUTURE period 1 Jan - Dec 2008 at $20 a day rising 5% a
    // year, period 2 from Mar 2009: the month of Jan 2008 costs 610.935, shown
    // $610.94; two gap months follow December.
    void gamblingGrid()
    {
        Open(2);
        const qint16 t = w->SinTabFuture();
        ReportFixture::SetPeriod(w, true, 1, {"Jan - 2008", "Dec - 2008", "5%", "3%", "5%", 20, true, "", "", true},
                                 true);
        ReportFixture::SetPeriod(w, true, 2, {"Mar - 2009", "Mar - 2009", "5%", "3%", "5%", 20, true, "", "", true},
                                 true);
        ZoS_CombFunctions::BuildAdvResultsSpdFuture(w, true, true, w->CurrentIndexSub, t);
        QCOMPARE(w->CurrentIndexSub, qint16(15));
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        QCOMPARE(grid->Rows(), 16);
        QCOMPARE(grid->TextMatrix(0, 3), QStringLiteral("Gambling Cost Per Day"));
        QCOMPARE(grid->TextMatrix(1, 4), QStringLiteral("$610.94      "));
        const QStringList cells[] = {
            {"2 ", "1 ", "Feb - 2008 ", "20.00        ", "$613.48      ", "$616        ", "$1,224         ",
             "$1,227        "},
            {"12 ", "1 ", "Dec - 2008 ", "20.00        ", "$639.53      ", "$652        ", "$7,502         ",
             "$7,583        "},
            {"13 ", "N/A ", "Jan - 2009 ", "0            ", "$0 ", "$13         ", "$7,502         ",
             "$7,595        "},
            {"14 ", "N/A ", "Feb - 2009 ", "0            ", "$0 ", "$13         ", "$7,502         ",
             "$7,608        "},
        };
        const int gridRow[] = {2, 12, 13, 14};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 8; ++c)
                QCOMPARE(grid->TextMatrix(gridRow[r], c), cells[r][c]);
        DestroyAdvResultsWindows();
    }

    // Jail time, period 1 Jan - Mar 2008 stored per month at $2400 (78.90 a
    // day), rising 5% a year, saved at 5% less 3%.
    void jailDocumentPerMonth()
    {
        Open(5);
        ReportFixture::SetPeriod(w, true, 1, {"Jan - 2008", "Mar - 2008", "5%", "3%", "5%", 56, false, "", "", true},
                                 true);
        qint16 index = 0;
        const QString doc = ZoS_CombFunctions::BuildAdvResultsDocFuture(w, true, true, index, w->SinTabFuture());
        QCOMPARE(index, qint16(3));
        QVERIFY(doc.startsWith(QStringLiteral(
            "Future Period 1 Set and Enabled and has the following Parmeters:\r\n"
            "Start Jailing Date for Period is: Jan - 2008\r\n"
            "Stop Jailing Date for Period is: Mar - 2008\r\n"
            "Torvessa Per Day During Period: 78.90\r\n")));
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 1: Jailing Results for the Beginning to End of Jan - 2008 of Period 1\r\n"
            " Period 1: Jan - 2008 to Mar - 2008\r\n"
            " Jails Per Day: 78.90       \r\n"
            " Cost of a Jail: $79.22          \r\n"
            " Out of Pocket Monthly Torvessa: $2,410.00     \r\n"
            " Monthly Cost of Jails Including Interest for Month: $2,414.02     \r\n"
            " Cumulative Cost of Jails Thru Month: $2,410        \r\n"
            " Cumulative Cost of Jails Thru Month with Interest: $2,414        \r\n")));
        QVERIFY(doc.endsWith(QStringLiteral(
            " Jails Per Day: 78.90       \r\n"
            " Cost of a Jail: $79.89          \r\n"
            " Out of Pocket Monthly Torvessa: $2,430.13     \r\n"
            " Monthly Cost of Jails Including Interest for Month: $2,442.25     \r\n"
            " Cumulative Cost of Jails Thru Month: $7,260        \r\n"
            " Cumulative Cost of Jails Thru Month with Interest: $7,284        \r\n") + Rule));
        QCOMPARE(w->CurrentCumulativeCost, 7260.17);
    }

    // The first two lines of the column header carry the sin's words.
    void columnHeader_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<QString>("lines12");
        QTest::newRow("jail time") << 5 << QStringLiteral(
            "Index\tPeriod\tEval.           \tJailing         \tJailing           \tJailing Cost:     \tCumulative         \tCumulative          \r\n"
            "     \t      \tMonth           \tCost           \tCost                \tMonth With         \tJailing Cost:     \tJailing Cost       \r\n");
        QTest::newRow("drug use") << 6 << QStringLiteral(
            "Index\tPeriod\tEval.           \tDrug             \tDrug               \tDrugging Cost:     \tCumulative         \tCumulative          \r\n"
            "     \t      \tMonth           \tCost           \tCost                \tMonth With         \tDrug Cost:         \tDrug Cost           \r\n");
    }

    void columnHeader()
    {
        QFETCH(int, sin);
        QFETCH(QString, lines12);
        Open(sin);
        const QString header = w->CsvText(true);
        QVERIFY(header.startsWith(lines12));
        QCOMPARE(header.count(u'\t'), 35);
        QVERIFY(header.endsWith(QStringLiteral("Interest            \r\n\r\n")));
        QCOMPARE(w->CsvText(false), QString());
    }

    // ------------------------------------------------------------ switching

    void switchAwayAndBack()
    {
        Open(6);
        Choose("comCostofPast", "$90");
        ClickTab(1);
        QCOMPARE(CurrentSinTab, qint16(14));
        SwitchTo(w, 5);
        QVERIFY(SinVisited[6]);
        auto *jail = dynamic_cast<DailyCostSinWindow *>(SinWindowFor(5));
        QVERIFY(jail->isVisible() && !w->isVisible());
        QCOMPARE(CurrentSinName, QStringLiteral("Jailing"));
        QCOMPARE(CurrentSinTab, qint16(11));
        // Back again: shown on its PAST tab, nothing loaded anew.
        SwitchTo(jail, 6);
        QVERIFY(w->isVisible() && !jail->isVisible());
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(CurrentSinTab, qint16(13));
        QCOMPARE(w->comCostofPast->Text(), QStringLiteral("$90"));
        QVERIFY(Platform::Enabled(w->cmdSwitchSins));
    }
};

QTEST_MAIN(TestDailyCostWindows)
#include "tst_daily_cost_windows.moc"

// The seven daily-cost sin windows driven as a user drives them: gambling,
// jail time, drug use, laziness, tobacco use, internet subscriptions and
// shopping, reached through the switch window; their lists, defaults and
// captions, the unit options, setting periods per day and per month, the
// month-by-month reports, the procedures that total the first months of a
// period, the switch to and from a window, the balloon help of one window and
// the internet window's credit buttons. The present month is March 2008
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
#include "sins/daily_cost/DailyCostSinWindow.h"
#include "sins/daily_cost/SlothingWindow.h"
#include "sins/daily_cost/TobaccoingWindow.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

// Collects the prompt of each message handed to CaptureMessage, which initTestCase passes to
// StartTestRun; init clears it, and tests that set a period assert it stays empty, so any message
// box raised on the way fails them.
QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }
QStringList g_questions;
bool g_answerOk = false;
// Installed as the OK/Cancel hook only by internetCreditButtons: records each question as
// "title|prompt" and returns g_answerOk, so a test can answer Cancel on one click and OK on the
// next.
bool AnswerBox(const QString &prompt, const QString &title)
{
    g_questions << title + QLatin1Char('|') + prompt;
    return g_answerOk;
}

// The euro sign, prefixed to the amounts and results expected once the smoking window's euro
// button has been clicked.
const QString Euro = QString(QChar(0x20AC));
// The separator closing each report block: 88 underscores and a CRLF. The expected report strings
// append it after every parameter block and month block.
const QString Rule = QString(88, u'_') + QStringLiteral("\r\n");

// What the four windows show, as their designs give it.
struct SinFacts {
    // The sin number; the PAST tab's slot in SinParameters is 2 × index + 1 and the FUTURE tab's
    // is 2 × index + 2, e.g. 15 and 16 for sin 7.
    int index;
    const char *name;
    const char *tabWord;          // in the tab captions
    const char *titleWord;
    // True when the window opens in the per-month unit; period 1 is then stored per month (Mode[1]
    // false) and $600 is shown instead of $20.
    bool perMonthFirst;
    // Entry count of the amount list, which is the same in both units because the per-month list
    // holds thirty times each per-day amount.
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

// Four rows: laziness 7, tobacco 9, internet 10 and shopping 11. Gambling, jail and drug use (2,
// 5, 6) are covered by hand-written rows in the older data functions.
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

// Linear search over Facts. An unknown index aborts the whole run through qFatal instead of
// handing a test a row that does not match.
const SinFacts &FactsOf(int index)
{
    for (const SinFacts &f : Facts)
        if (f.index == index)
            return f;
    qFatal("no sin %d", index);
}

// Turns the UTF-8 literals in the tables into QString for comparisons and arg().
QString Txt(const char *text) { return QString::fromUtf8(text); }

// The report words of each window: line 1's results text, lines 3 to 8 of a
// month block, line 4 of a PAST parameter block and the column header.
struct ReportWords {
    int index;
    const char *results;
    // In report order: count per day, unit cost, out-of-pocket month, month with interest,
    // cumulative, cumulative with interest; each value follows its prefix.
    std::array<const char *, 6> monthLines;
    const char *amountLinePast;
    const char *header;
    // Expected caption of grid cell (0, 3), the per-day column.
    const char *gridPerDay;       // the grid's fourth column
};

// The header strings hold five lines of seven tabs each plus a blank line, the same shape that
// columnHeader counts as 35 tabs.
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

// Same lookup as FactsOf; qFatal stops the run for a sin with no report words.
const ReportWords &WordsOf(int index)
{
    for (const ReportWords &w : Words)
        if (w.index == index)
            return w;
    qFatal("no sin %d", index);
}

} // namespace

// Every test runs against a program started afresh in init and ended in cleanup, so the
// first-visit flags and stored parameters each test reads start from their defaults. Most tests
// reach their window through Open, which leaves it in w.
class TestDailyCostWindows : public QObject {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;
    // The window under test. Open sets it; balloonHelpOfOneWindow reassigns it after a second
    // switch; cleanup nulls it so no test sees a window from an ended program.
    DailyCostSinWindow *w = nullptr;

    // The sin's window, reached through the switch window from the smoking window.
    bool Open(int sinIndex)
    {
        // Drives the switch window starting from the smoking window, as a user would, rather than
        // constructing the sin window directly.
        SwitchTo(smoking, sinIndex);
        // Null when the sin's window is not a DailyCostSinWindow, so a wrong index fails the
        // QVERIFY around Open instead of crashing.
        w = dynamic_cast<DailyCostSinWindow *>(SinWindowFor(sinIndex));
        if (!w || !w->isVisible() || !QTest::qWaitForWindowExposed(w))
            return false;
        // Activation is requested and awaited because the later clicks and focus changes in Choose
        // need the window to be the active one.
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    // These wrappers bind the driver helpers to w, so test bodies can name controls only by their
    // object names.
    Platform::ComboBox *Combo(const QString &name) { return Control<Platform::ComboBox>(w, name); }
    void Click(QAbstractButton *b) { SinWindowDriver::Click(b); }
    void Click(const QString &name) { SinWindowDriver::Click(w, name); }
    void ClickTab(int tab) { SinWindowDriver::ClickTab(w, tab); }
    void Pick(const QString &combo, const QString &entry) { SinWindowDriver::Pick(w, combo, entry); }
    // The user opens a list (it gets the focus and is rebuilt) and picks an entry.
    void Choose(const QString &combo, const QString &entry)
    {
        // Focus comes first because the window rebuilds the list on focus. Picking without it
        // would select from the list as first loaded, not as the user would see it.
        Platform::ComboBox *c = Combo(combo);
        c->setFocus(Qt::MouseFocusReason);
        QVERIFY(c->hasFocus());
        Pick(combo, entry);
    }
    // A period of whole months: the start from the yearly list, then the
    // monthly lists around it.
    void ChooseMonths(const QString &S, const QString &yearlyStart, const QString &start, const QString &stop)
    {
        // Both yearly lists are first set to the same yearly entry. Then each fine-date option is
        // clicked before its monthly pick, so start and stop are chosen from the monthly lists.
        Choose("comStart" + S, yearlyStart);
        Choose("comStop" + S, yearlyStart);
        Click("optFineDateStart" + S);
        Choose("comStart" + S, start);
        Click("optFineDateStop" + S);
        Choose("comStop" + S, stop);
    }
    // Summarises a list as, e.g., "221 entries $0 .. $2500, shows $20": the count, first and last
    // entries, and the text shown.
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
        // The first entry of every money list is $0, and the last comes from the unit's column in
        // Facts.
        return QStringLiteral("%1 entries $0 .. %2, shows %3")
            .arg(f.entries)
            .arg(Txt(perMonth ? f.lastPerMonth : f.lastPerDay), Txt(shown));
    }
    // Adds one data row per Facts entry, named after the sin, for the tests that check every
    // design-driven window.
    static void AddSinColumn()
    {
        QTest::addColumn<int>("sin");
        for (const SinFacts &f : Facts)
            QTest::newRow(f.name) << f.index;
    }

    // All eight cells of the report grid's rows `rows`.
    static void CompareGridRows(const std::vector<int> &rows, const std::vector<QStringList> &cells)
    {
        // rows[r] is checked against cells[r], which must hold all eight column strings, padding
        // included; a shorter list would be indexed past its end.
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 8; ++c)
                QCOMPARE(grid->TextMatrix(rows[r], c), cells[r][c]);
    }

private slots:
    // Runs once before any test; the message hook stays installed for the whole run.
    void initTestCase() { StartTestRun(CaptureMessage); }

    void init()
    {
        g_messages.clear();
        g_questions.clear();
        // The smoking window is the start point for every Open.
        smoking = ShellFixture::StartProgram();
    }

    void cleanup()
    {
        ShellFixture::EndProgram();
        // Removes the OK/Cancel hook that internetCreditButtons installs, so a later test does not
        // answer through AnswerBox.
        Platform::SetMsgBoxOkCancelHook(nullptr);
        w = nullptr;
    }

    // ------------------------------------------------------------ set-up at the first visit

    void firstVisit_data()
    {
        // Older table for gambling, jail and drug use. position is the default index in the amount
        // list, and perMonthLast is the last per-month entry, checked only for windows that open
        // per day.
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

        // Gambling opens per day at position 20 ($20). Its per-month list ends at $75000, thirty
        // times the per-day list's last entry of $2500.
        QTest::newRow("gambling") << 2 << "Haskerel"
                                  << QStringList{"Past Period 1: Date Started Gambling",
                                                 "Past Period 1: Date Stopped Gambling", "Past Period 1: Gambling Cost",
                                                 "Past Period 1: Gambling Cost Change",
                                                 "Enable/Disable Periods of Gambling"}
                                  << "Haskerel, Per Day" << "lblGamblePercentIncreasePast:Yearly Increase In Gambling Rate"
                                  << "221 entries $0 .. $2500, shows $20" << "5%" << true << 20 << "$75000";
        // Jail opens per month at position 56, showing $2400; its per-month list has 257 entries
        // ending at $300000.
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
        QVERIFY(Open(sin));
        // Slot of the PAST tab in the shared SinParameters and Period* arrays;
        // firstVisitOfTheDesign computes the same slot as 2 × sin + 1.
        const qint16 t = w->SinTabPast();

        // Switching hides the smoking window, so only the sin window is shown.
        QVERIFY(!smoking->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("The \"%1\"").arg(title));
        QCOMPARE(CurrentSinName, SinNames().at(sin));
        // E.g. gambling 2 → slot 5, jail 5 → 11, drugs 6 → 13.
        QCOMPARE(CurrentSinTab, qint16(2 * sin + 1));
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(1), QStringLiteral("FUTURE %1").arg(title));
        QCOMPARE(w->frmResultsPast->title(), QStringLiteral("Past %1 Results").arg(title));

        // Order matters: start, stop, amount, increase, then the on/off frame, matching
        // pastCaptions.
        const QStringList shown = {w->frmSetStartPast->title(), w->frmSetStopPast->title(), w->frmDailyPast->title(),
                                   w->frmCostChangePast->title(), w->TabOf(false).frmEnableDisable->title()};
        QCOMPARE(shown, pastCaptions);
        QCOMPARE(w->cmdSetPeriodParamsPast->text(), QStringLiteral("Set Past Period 1 Parameters"));
        QCOMPARE(w->comStartPast->toolTip(), QStringLiteral("Start %1 Date for Period").arg(SinNames().at(sin)));
        QCOMPARE(w->lblCostOfPast->text(), amountLabel);
        // increaseLabel packs "control name:caption". The name is field 0, and the caption is
        // everything after the first colon, so a caption may itself contain colons.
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
        // The expected count is the first word of amountList, e.g. 221.
        QCOMPARE(Combo("comCostofPast")->ListCount(), amountList.section(u' ', 0, 0).toInt());
        QCOMPARE(Combo("comCostofPast")->ListIndex(), position);
        // Only windows opening per day check the per-month list's last entry; jail's per-day list
        // ends at $10000, as futureReloadShowsDefaults expects.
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
    // Thirteen-month periods (PAST Mar 2007 - Mar 2008, FUTURE Apr 2008 - Apr
    // 2009) at the default amount rising 5% a year, saved at 5% - 3%. $600 a
    // month: 602.50, 605.01, ... 633.33, together 8,031.33, with interest
    // 8,124.87. $20 a day: 610.94, 613.48, ... 642.19, together 8,143.78, with
    // interest 8,238.63.
    void setPeriod_data()
    {
        // Each row sets one period 1 on one tab, then checks the tab's period, cumulative and
        // total fields, the spreadsheet and document titles, and the combined results.
        QTest::addColumn<int>("sin");
        QTest::addColumn<bool>("future");
        QTest::addColumn<bool>("thirteenMonths"); // else three months
        QTest::addColumn<bool>("euro");
        QTest::addColumn<QString>("unit");      // the option clicked, or empty
        QTest::addColumn<QString>("amount");    // the entry picked, or empty
        QTest::addColumn<QString>("increase");  // the entry picked, or empty
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("cumulative");
        QTest::addColumn<QString>("dailyCell"); // the report's first row, per day and month cost (empty: not checked)
        QTest::addColumn<QString>("monthCell");
        QTest::addColumn<QString>("resultsWord"); // the results windows' titles (empty: the sin's noun)

        // No unit or amount picked, so $20 a day at position 20 with 10% picked: 1,855.79 shows as
        // $1,856, and the first grid month is 20 × 30.42 × (1 + 0.10 / 12) = 613.47.
        QTest::newRow("gambling, future, per day") << 2 << true << false << false << "" << "" << "10%" << "$1,856"
                                                   << "$1,862" << "20.00        " << "$613.47      " << "";
        // $600 a month at 10%: the grid shows the per-day figure 600 / 30.42 = 19.72 and the first
        // month 600 × (1 + 0.10 / 12) = 605.00.
        QTest::newRow("gambling, past, per month") << 2 << false << false << false << "optPerMonth" << "$600" << "10%"
                                                   << "$1,830" << "$1,836" << "19.72        " << "$605.00      " << "";
        // Jail's defaults, $2400 a month at 5%: per day 2400 / 30.42 = 78.90, first month 2400 ×
        // 1.0041667 = 2,410.00.
        QTest::newRow("jail time, past, per month") << 5 << false << false << false << "" << "" << "" << "$7,260"
                                                    << "$7,284" << "78.90        " << "$2,410.00    " << "";
        // Clicking per day shows $80, the per-day entry at jail's stored position 56: 80 × 30.42 ×
        // 1.0041667 = 2,443.74.
        QTest::newRow("jail time, future, per day") << 5 << true << false << false << "optPerDay" << "" << "" << "$7,362"
                                                    << "$7,386" << "80.00        " << "$2,443.74    " << "";
        QTest::newRow("drug use, past, per day") << 6 << false << false << false << "" << "" << "" << "$1,856"
                                                 << "$1,862" << "20.00        " << "$613.47      " << "";
        // In euros the amounts and the results carry the euro sign; the figures stay.
        QTest::newRow("drug use, future, euros") << 6 << true << false << true << "" << Euro + "20" << "" << Euro + "1,856"
                                                 << Euro + "1,862" << "20.00        " << Euro + "613.47      " << "";
        // One thirteen-month row per design-driven window at its default unit: internet and
        // shopping on FUTURE, laziness and tobacco on PAST. Empty grid cells skip the cell check,
        // and the results title uses the Facts word.
        for (const SinFacts &f : Facts) {
            const bool future = f.index == 10 || f.index == 11;
            const QString name = QStringLiteral("%1, %2, %3")
                                     .arg(Txt(f.detailedResults).toLower(), future ? "future" : "past",
                                          f.perMonthFirst ? "per month" : "per day");
            QTest::newRow(qPrintable(name)) << f.index << future << true << false << "" << "" << ""
                                            << (f.perMonthFirst ? "$8,031" : "$8,144")
                                            << (f.perMonthFirst ? "$8,125" : "$8,239") << "" << "" << Txt(f.resultsWord);
        }
    }

    void setPeriod()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(bool, thirteenMonths);
        QFETCH(bool, euro);
        QFETCH(QString, unit);
        QFETCH(QString, amount);
        QFETCH(QString, increase);
        QFETCH(QString, cost);
        QFETCH(QString, cumulative);
        QFETCH(QString, dailyCell);
        QFETCH(QString, monthCell);
        QFETCH(QString, resultsWord);
        if (euro)
            Click(smoking->cmdEuro);
        QVERIFY(Open(sin));
        // Suffix of the controls on the chosen tab, e.g. "comCostofFut" or "comCostofPast".
        const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
        QString start;
        QString stop;
        if (future)
            ClickTab(1);
        if (thirteenMonths) {
            // Only one end is picked; the other keeps its default, Apr 2008 for FUTURE (the month
            // after the present March 2008) or Mar 2008 for PAST, as start and stop record.
            if (future)
                Pick("comStopFut", "Apr - 2009");
            else
                Pick("comStartPast", "Mar - 2007");
            start = future ? QStringLiteral("Apr - 2008") : QStringLiteral("Mar - 2007");
            stop = future ? QStringLiteral("Apr - 2009") : QStringLiteral("Mar - 2008");
        } else {
            start = future ? QStringLiteral("Apr - 2008") : QStringLiteral("Jan - 2008");
            stop = future ? QStringLiteral("Jun - 2008") : QStringLiteral("Mar - 2008");
            // Three-month periods start from the yearly entry of the present tab's first month,
            // then use the monthly lists.
            ChooseMonths(S, future ? QStringLiteral("Apr - 2008") : QStringLiteral("Mar - 2008"), start, stop);
        }
        if (!unit.isEmpty())
            Click(unit + S);
        if (!amount.isEmpty())
            Choose("comCostof" + S, amount);
        if (!increase.isEmpty())
            Choose("comPercentIncrease" + S, increase);
        Click("cmdSetPeriodParams" + S);
        // On failure, prints every captured message, joined by '|'.
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(u'|')));

        PeriodTab &t = w->TabOf(future);
        // E.g. "Future Period 1 SET to Dates: (Apr - 2008) to (Jun - 2008)" with the tab's own
        // word.
        QCOMPARE(t.optTimePeriod[1]->text(),
                 QStringLiteral("%1 Period 1 SET to Dates: (%2) to (%3)").arg(t.TabWord(), start, stop));
        QCOMPARE(t.txtResultsPeriod[1]->Text(), cost);
        QCOMPARE(t.txtCumulativeResultsPeriod[1]->Text(), cumulative);
        // With only period 1 set, the tab total equals that period's cost.
        QCOMPARE(t.txtResultsTotal->Text(), cost);

        // The spreadsheet report: eight columns, the amount per day and the month's cost.
        Click(t.cmdAdvResultsSpd);
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        const QString word = resultsWord.isEmpty() ? w->Info().Noun : resultsWord;
        QCOMPARE(frmAdvResultsSpd()->windowTitle(), word + QStringLiteral(" Results - SpreadSheet Style"));
        // One header row plus one row per month: 13 + 1 or 3 + 1.
        QCOMPARE(grid->Rows(), thirteenMonths ? 14 : 4);
        QCOMPARE(grid->Cols(), 8);
        if (!dailyCell.isEmpty()) {
            QCOMPARE(grid->TextMatrix(1, 3), dailyCell);
            QCOMPARE(grid->TextMatrix(1, 4), monthCell);
        }
        // The document report.
        Click(t.cmdAdvResultsDoc);
        QCOMPARE(frmAdvResultsDoc()->windowTitle(), word + QStringLiteral(" Results - Document Style (Rich Text Format)"));

        // The combined results pick the sin's row up.
        QTest::mouseClick(w->cmdCombinedResults, Qt::LeftButton);
        CombResWindow *c = frmCombRes();
        // The combined results keep one field per sin, indexed by the sin number, in separate past
        // and future arrays.
        QCOMPARE((future ? c->txtOopFutSins : c->txtOopPastSins)[sin]->Text(), cost);
        // Closes the results windows opened above, so the next row opens them afresh.
        DestroyAdvResultsWindows();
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
        QVERIFY(Open(sin));
        const QString amountLabel = w->lblCostOfPast->text();
        Choose("comCostofPast", picked);
        // Disabling the set button and blanking the amount frame first makes the next asserts
        // prove that the unit click re-enables the one and rewrites the other.
        Platform::SetEnabled(w->cmdSetPeriodParamsPast, false);
        w->frmDailyPast->setTitle(QString());
        Click(otherUnit);
        QVERIFY(Platform::Enabled(w->cmdSetPeriodParamsPast));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1") + w->DailyDesign().AmountFrame);
        QCOMPARE(w->lblCostOfPast->text(), labelOther);
        QCOMPARE(w->comCostofPast->Text(), shownOther);
        // Back to the first unit, which shows the stored default again rather than the amount
        // picked before the switch.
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
        // Jail's FUTURE captions differ in wording from PAST ("Released from Jail", "In Jail"),
        // and its per-day list ends at $10000.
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
        QVERIFY(Open(sin));
        ClickTab(1);
        // FUTURE slot: 2 × sin + 2, e.g. 6 for gambling.
        QCOMPARE(CurrentSinTab, qint16(2 * sin + 2));
        const QStringList shown = {w->frmSetStopFut->title(), w->frmCostChangeFut->title(),
                                   w->TabOf(true).frmEnableDisable->title()};
        QCOMPARE(shown, futureCaptions);
        Click(otherUnit);
        const QString amountLabel = w->lblCostOfFut->text();
        // Picks position 30 of the other unit's list and 7%, both different from the defaults, so
        // the reload below must show the defaults and not these picks.
        Choose("comCostofFut", w->comCostofFut->List(30));
        Choose("comPercentIncreaseFut", "7%");
        // Leaving and reopening the FUTURE tab before period 1 is set is what triggers the reload.
        ClickTab(0);
        ClickTab(1);
        QVERIFY(Control<Platform::OptionButton>(w, otherUnit)->Value());
        QCOMPARE(w->lblCostOfFut->text(), amountLabel);
        // Mode[1] is true for per day, so it matches the unit the tab was left in.
        QCOMPARE(SinParameters[2 * sin + 2].Mode[1], otherUnit == QStringLiteral("optPerDayFut"));
        QCOMPARE(ListSummary("comCostofFut"), amountList);
        QCOMPARE(ListSummary("comPercentIncreaseFut"), QStringLiteral("101 entries 0% .. 100%, shows ") + increaseShown);
        // After the reload, period 1 is still current and period 2 cannot be chosen yet.
        QCOMPARE(w->CurrentPeriodFuture, qint16(1));
        QVERIFY(w->optTimePeriodFut[1]->Value() && !Platform::Enabled(w->optTimePeriodFut[2]));
    }

    // ------------------------------------------------------------ periods

    // A later period starts the month after the one before stops, with the
    // inputs shown; going back restores each period as stored.
    void periodsSeedAndRestore()
    {
        QVERIFY(Open(2));
        ClickTab(1);
        // Gambling FUTURE: period 1 runs Apr 2008 to Apr 2009 at $35 a day.
        Choose("comStopFut", "Apr - 2009");
        Choose("comCostofFut", "$35");
        Click(w->cmdSetPeriodParamsFut);
        QVERIFY(g_messages.isEmpty());
        Click("optTimePeriodFut(2)");
        // Period 2 is seeded to start and stop the month after period 1 stops: Apr 2009 → May
        // 2009.
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("May - 2009"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("May - 2009"));
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$35"));
        QCOMPARE(w->frmDailyFut->title(), QStringLiteral("Future Period 2: Gambling Cost"));
        QCOMPARE(w->cmdSetPeriodParamsFut->text(), QStringLiteral("Set Future Period 2 Parameters"));
        // Slot 6 is gambling's FUTURE tab (2 × 2 + 2); period 2 stores position 35, which is the
        // $35 shown.
        QCOMPARE(SinParameters[6].Index[2], qint16(35));
        // Shown per month but not set: period 2 keeps $35 a day.
        Click(w->optPerMonthFut);
        // The per-month list at the same position: 35 × 30 = $1050.
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$1050"));
        Click("optTimePeriodFut(1)");
        // Returning to period 1 restores its stored per-day unit, not the per-month view just
        // shown.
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
        QVERIFY(Open(5));
        ClickTab(1);
        // Jail FUTURE period 1: Apr to Jun 2008 at the default $2400 a month.
        ChooseMonths("Fut", "Apr - 2008", "Apr - 2008", "Jun - 2008");
        Click(w->cmdSetPeriodParamsFut);
        QCOMPARE(w->txtResultsPeriodFut[1]->Text(), QStringLiteral("$7,260"));
        Click("optTimePeriodFut(2)");
        // Period 2 is seeded one month after period 1's Jun 2008 stop.
        QCOMPARE(w->comStartFut->Text(), QStringLiteral("Jul - 2008"));
        QCOMPARE(w->comStopFut->Text(), QStringLiteral("Jul - 2008"));
        Click(w->optPerDayFut);
        // $80 is the per-day entry at the position seeded from period 1's $2400 (56).
        QCOMPARE(w->comCostofFut->Text(), QStringLiteral("$80"));
        Click(w->cmdSetPeriodParamsFut);
        QVERIFY(g_messages.isEmpty());
        QCOMPARE(w->txtResultsPeriodFut[1]->Text(), QStringLiteral("$7,260"));
        QCOMPARE(w->txtResultsPeriodFut[2]->Text(), QStringLiteral("$2,444"));
        // 7,260.17 + 2,443.74 = 9,703.91, shown as $9,704.
        QCOMPARE(w->txtResultsTotalFut->Text(), QStringLiteral("$9,704"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[1]->Text(), QStringLiteral("$7,284"));
        QCOMPARE(w->txtCumulativeResultsPeriodFut[2]->Text(), QStringLiteral("$9,744"));
        // Switching period 1 off and on again recomputes it the same way.
        Click(w->rbnDisabledPeriodFut[1]);
        // With period 1 off, the total is period 2's cost alone.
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
        QVERIFY(Open(2));
        // Slot of the FUTURE tab, passed to the report builders.
        const qint16 t = w->SinTabFuture();
        // start, stop, savings, inflation, yearly rise, amount position, per day, (no prices)
        ReportFixture::SetPeriod(w, true, 1, {"Jan - 2030", "Feb - 2030", "5%", "3%", "10%", 20, true, "", "", true},
                                 true);
        // Period 2 leaves March and April 2030 as gap months between the periods.
        ReportFixture::SetPeriod(w, true, 2, {"May - 2030", "May - 2030", "5%", "3%", "10%", 20, true, "", "", true},
                                 true);
        qint16 index = 0;
        // With false as the second argument, the builder returns the tab-separated form: a
        // parameter block per enabled period, the column header and one row per month. index comes
        // back as the month count, Jan to May = 5.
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
        // Month with interest = month cost × (1 + 0.02 / 12) plus interest on the previous
        // balance. For May: 613.47 × 1.0016667 = 614.49, plus 1,239 × 0.0016667 ≈ 2.07, giving
        // 616.56. Gap months earn only the interest, e.g. 1,235 × 0.02 / 12 ≈ 2.06.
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
        // The PAST block calls the amount "Gambling Cost Per Day", while the FUTURE blocks above
        // say "Haskerel Per Day".
        QVERIFY(w->ParametersInPeriodDocPast(1).contains(
            QStringLiteral("\r\nGambling Cost Per Day During Period: 19.72\r\n")));

        // With true, the builder adds a month-by-month text section after the parameter blocks
        // instead of the header and rows.
        const QString doc = ZoS_CombFunctions::BuildAdvResultsDocFuture(w, true, true, index, t);
        QVERIFY(doc.startsWith(block1 + block2 + QStringLiteral(" Month Number 1:")));
        // Cost of a Gamble: 20 × (1 + 0.10 / 12) = 20.17, the day's amount after the first month's
        // rise.
        QVERIFY(doc.contains(QStringLiteral(
            " Month Number 1: Gambling Results for the Beginning to End of Jan - 2030 of Period 1\r\n"
            " Period 1: Jan - 2030 to Feb - 2030\r\n"
            " Gambles Per Day: 20.00       \r\n"
            " Cost of a Gamble: $20.17          \r\n"
            " Out of Pocket Monthly Haskerel: $613.47       \r\n"
            " Monthly Cost of Gambles Including Interest for Month: $614.49       \r\n"
            " Cumulative Cost of Gambles Thru Month: $613          \r\n"
            " Cumulative Cost of Gambles Thru Month with Interest: $614          \r\n") + Rule));
        // A gap month has no "of Period" suffix; its span runs from the period before it to the
        // next period's first month, and its unit cost is N/A.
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
        QVERIFY(Open(2));
        const qint16 t = w->SinTabFuture();
        // Twelve months at 5% a year, then a one-month period 2 in March 2009, leaving Jan and Feb
        // 2009 as gaps.
        ReportFixture::SetPeriod(w, true, 1, {"Jan - 2008", "Dec - 2008", "5%", "3%", "5%", 20, true, "", "", true},
                                 true);
        ReportFixture::SetPeriod(w, true, 2, {"Mar - 2009", "Mar - 2009", "5%", "3%", "5%", 20, true, "", "", true},
                                 true);
        // The month count is written into the window's CurrentIndexSub: Jan 2008 to Mar 2009 is 15
        // months, so the grid has 16 rows with its header.
        ZoS_CombFunctions::BuildAdvResultsSpdFuture(w, true, true, w->CurrentIndexSub, t);
        QCOMPARE(w->CurrentIndexSub, qint16(15));
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        QCOMPARE(grid->Rows(), 16);
        QCOMPARE(grid->TextMatrix(0, 3), QStringLiteral("Gambling Cost Per Day"));
        // 20 × 30.42 × (1 + 0.05 / 12) = 610.935, rounded to 610.94.
        QCOMPARE(grid->TextMatrix(1, 4), QStringLiteral("$610.94      "));
        // Dec 2008 is the twelfth rise: 608.4 × 1.0041667^12 ≈ 639.53. The gap rows show a bare 0
        // and $0, and whole-unit interest: 7,583 × 0.02 / 12 ≈ 12.6, shown $13.
        CompareGridRows({2, 12, 13, 14}, {
            {"2 ", "1 ", "Feb - 2008 ", "20.00        ", "$613.48      ", "$616        ", "$1,224         ",
             "$1,227        "},
            {"12 ", "1 ", "Dec - 2008 ", "20.00        ", "$639.53      ", "$652        ", "$7,502         ",
             "$7,583        "},
            {"13 ", "N/A ", "Jan - 2009 ", "0            ", "$0 ", "$13         ", "$7,502         ",
             "$7,595        "},
            {"14 ", "N/A ", "Feb - 2009 ", "0            ", "$0 ", "$13         ", "$7,502         ",
             "$7,608        "},
        });
        // The results windows are destroyed only when every comparison passed.
        if (QTest::currentTestFailed())
            return;
        DestroyAdvResultsWindows();
    }

    // Jail time, period 1 Jan - Mar 2008 stored per month at $2400 (78.90 a
    // day), rising 5% a year, saved at 5% less 3%.
    void jailDocumentPerMonth()
    {
        QVERIFY(Open(5));
        // Position 56 stored per month (false) is jail's $2400, printed per day as 2400 / 30.42 =
        // 78.90.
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
        // Cost of a Jail: 78.90 × 1.0041667 = 79.22. The third month's rise, 78.90 × 1.0041667^3,
        // gives the 79.89 checked below.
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
        // QCOMPARE on doubles compares fuzzily; the window keeps the unrounded cumulative cost
        // after the document is built.
        QCOMPARE(w->CurrentCumulativeCost, 7260.17);
    }

    // The first two lines of the column header carry the sin's words.
    void columnHeader_data()
    {
        QTest::addColumn<int>("sin");
        QTest::addColumn<QString>("lines12");
        // Jail's first two header lines use "Jailing" throughout; drug use mixes "Drug" and
        // "Drugging".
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
        QVERIFY(Open(sin));
        // CsvText(true) gives the whole column header; only its first two lines differ between
        // sins.
        const QString header = w->CsvText(true);
        QVERIFY(header.startsWith(lines12));
        // Five header lines of seven tabs each: 35.
        QCOMPARE(header.count(u'\t'), 35);
        QVERIFY(header.endsWith(QStringLiteral("Interest            \r\n\r\n")));
        // With false, the window gives an empty header.
        QCOMPARE(w->CsvText(false), QString());
    }

    // ------------------------------------------------------------ switching

    void switchAwayAndBack()
    {
        QVERIFY(Open(6));
        // An amount picked on PAST and not set, used below to show that a return does not reload
        // the tab.
        Choose("comCostofPast", "$90");
        ClickTab(1);
        // Drug use FUTURE: 2 × 6 + 2 = 14.
        QCOMPARE(CurrentSinTab, qint16(14));
        SwitchTo(w, 5);
        // The drug window is marked visited once the user leaves it.
        QVERIFY(SinVisited[6]);
        auto *jail = dynamic_cast<DailyCostSinWindow *>(SinWindowFor(5));
        QVERIFY(jail->isVisible() && !w->isVisible());
        QCOMPARE(CurrentSinName, QStringLiteral("Jailing"));
        // Jail opens on its PAST tab: 2 × 5 + 1 = 11.
        QCOMPARE(CurrentSinTab, qint16(11));
        // Back again: shown on its PAST tab, nothing loaded anew.
        SwitchTo(jail, 6);
        QVERIFY(w->isVisible() && !jail->isVisible());
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(CurrentSinTab, qint16(13));
        QCOMPARE(w->comCostofPast->Text(), QStringLiteral("$90"));
        QVERIFY(Platform::Enabled(w->cmdSwitchSins));
    }
    // ------------------------------------------------------------ first visit

    void firstVisitOfTheDesign_data() { AddSinColumn(); }
    void firstVisitOfTheDesign()
    {
        QFETCH(int, sin);
        const SinFacts &f = FactsOf(sin);
        QVERIFY(Open(sin));
        // PAST slot, e.g. 15 for laziness.
        const qint16 t = qint16(2 * sin + 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("The \"%1\"").arg(Txt(f.titleWord)));
        QCOMPARE(CurrentSinName, Txt(f.name));
        QCOMPARE(CurrentSinTab, t);
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        // Tab captions use tabWord, which for internet is "Jorvallis (Subs)", while the title uses
        // titleWord without "(Subs)".
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(0), QStringLiteral("PAST %1").arg(Txt(f.tabWord)));
        QCOMPARE(w->SSTab_PastFutureSwitch->tabText(2), QStringLiteral("TOTAL (PAST AND FUTURE) %1").arg(Txt(f.tabWord)));
        QCOMPARE(w->frmResultsPast->title(), QStringLiteral("Past %1 Results").arg(Txt(f.titleWord)));

        QCOMPARE(w->frmSetStartPast->title(), QStringLiteral("Past Period 1") + Txt(f.startFrame));
        QCOMPARE(w->frmSetStopPast->title(), QStringLiteral("Past Period 1") + Txt(f.stopFrame));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1") + Txt(f.amountFrame));
        QCOMPARE(w->frmCostChangePast->title(), QStringLiteral("Past Period 1") + Txt(f.increaseFrame));
        QCOMPARE(Control<QLabel>(w, Txt(f.increaseLabel) + "Past")->text(), Txt(f.increaseCaption));
        QCOMPARE(Control<QGroupBox>(w, Txt(f.enableFrame) + "Past")->title(), Txt(f.enableCaption));
        QCOMPARE(w->lblSummaryButtonsTot->text(),
                 QStringLiteral("Detailed Results on (Past + Future) %1").arg(Txt(f.detailedResults)));
        QCOMPARE(w->comStartPast->toolTip(), QStringLiteral("Start %1 Date for Period").arg(Txt(f.name)));

        // The unit the window was designed with, its list, and the default rates.
        const bool perMonth = f.perMonthFirst;
        QCOMPARE(Control<Platform::OptionButton>(w, "optPerMonthPast")->Value(), perMonth);
        QCOMPARE(Control<Platform::OptionButton>(w, "optPerDayPast")->Value(), !perMonth);
        QCOMPARE(Control<QLabel>(w, "lblCostOfPast")->text(),
                 Txt(f.unitCaption) + (perMonth ? QStringLiteral(", Per Month") : QStringLiteral(", Per Day")));
        // The default is $600 per month or $20 per day, both at position 20.
        QCOMPARE(ListSummary("comCostofPast"), MoneyList(f, perMonth, perMonth ? "$600" : "$20"));
        QCOMPARE(ListSummary("comPercentIncreasePast"), QStringLiteral("101 entries 0% .. 100%, shows 5%"));
        QCOMPARE(ListSummary("comInterestRate1Past"), QStringLiteral("101 entries 0% .. 100%, shows 5%"));
        QCOMPARE(ListSummary("comInflationRate1Past"), QStringLiteral("101 entries 0% .. 100%, shows 3%"));

        // Period 1 holds what the tab shows; the others position 20 per day.
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(SinParameters[t].Index[k], qint16(20));
            // Mode true means per day: period 1 follows the design's unit; periods 2 to 4 are per
            // day.
            QCOMPARE(SinParameters[t].Mode[k], k > 1 || !perMonth);
            QVERIFY(PeriodFirstVisit[k][t] && PeriodIncluded[k][t] && !PeriodSet[k][t]);
            // Every period starts at a 5% yearly rise.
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
        // Pick skips the focus step, so the amount is picked without the list being rebuilt. The
        // other unit's figure for $45 a day would be 45 × 30 = $1350.
        Pick("comCostofPast", perMonth ? "$1350" : "$45");
        // Disabled by hand so the unit click below has to enable it again.
        Platform::SetEnabled(w->cmdSetPeriodParamsPast, false);
        Click(perMonth ? "optPerDayPast" : "optPerMonthPast");
        QVERIFY(Platform::Enabled(w->cmdSetPeriodParamsPast));
        QCOMPARE(w->frmDailyPast->title(), QStringLiteral("Past Period 1") + Txt(f.amountFrame));
        QCOMPARE(Control<QLabel>(w, "lblCostOfPast")->text(),
                 Txt(f.unitCaption) + (perMonth ? QStringLiteral(", Per Day") : QStringLiteral(", Per Month")));
        // The other unit shows the entry at stored position 20, not the amount picked.
        QCOMPARE(ListSummary("comCostofPast"), MoneyList(f, !perMonth, perMonth ? "$20" : "$600"));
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
        // FUTURE slot 2 × sin + 2; the first visit to the tab fills it with the design's default.
        ClickTab(1);
        QCOMPARE(CurrentSinTab, qint16(2 * sin + 2));
        QCOMPARE(w->frmSetStartFut->title(), QStringLiteral("Future Period 1") + Txt(f.startFrame));
        const QString shown = f.perMonthFirst ? QStringLiteral("$600") : QStringLiteral("$20");
        QCOMPARE(Combo("comCostofFut")->Text(), shown);
        Click(f.perMonthFirst ? "optPerDayFut" : "optPerMonthFut");
        // A rise picked but not set; the reload below shows 5% again.
        Pick("comPercentIncreaseFut", "9%");
        ClickTab(0);
        ClickTab(1);
        QCOMPARE(Control<Platform::OptionButton>(w, "optPerMonthFut")->Value(), !f.perMonthFirst);
        QCOMPARE(Control<QLabel>(w, "lblCostOfFut")->text(),
                 Txt(f.unitCaption) + (f.perMonthFirst ? QStringLiteral(", Per Day") : QStringLiteral(", Per Month")));
        QCOMPARE(ListSummary("comCostofFut"), MoneyList(f, !f.perMonthFirst, f.perMonthFirst ? "$20" : "$600"));
        QCOMPARE(ListSummary("comPercentIncreaseFut"), QStringLiteral("101 entries 0% .. 100%, shows 5%"));
        QCOMPARE(Combo("comInterestRate1Fut")->ListCount(), 101);
        // After switching units, Mode[1] is true (per day) exactly when the design started per
        // month.
        QCOMPARE(SinParameters[2 * sin + 2].Mode[1], f.perMonthFirst);
    }

    // ------------------------------------------------------------ reports

    // PAST period 1 Jan - Feb 2007 at $20 a day rising 5% a year, saved at
    // 5% - 3%: 610.94 and 613.48. Period 2, Apr 2007, is set but switched
    // off, at 6% - 2%. Period 3, Jun 2007, $10 a day, 0%: 304.20. March and
    // May are gaps, at the rates of the period before them.
    void report_data() { AddSinColumn(); }
    void report()
    {
        QFETCH(int, sin);
        const ReportWords &words = WordsOf(sin);
        QVERIFY(Open(sin));
        // PAST slot, passed to the report builders.
        const qint16 t = w->SinTabPast();
        // start, stop, savings, inflation, yearly rise, amount position, per day; no prices
        ReportFixture::SetPeriod(w, false, 1, {"Jan - 2007", "Feb - 2007", "5%", "3%", "5%", 20, true, "", "", true},
                                 true);
        // The final false switches period 2 off. It still occupies April in the report, with zero
        // cost but its own 6% - 2% rates for interest.
        ReportFixture::SetPeriod(w, false, 2, {"Apr - 2007", "Apr - 2007", "6%", "2%", "5%", 20, true, "", "", true},
                                 false);
        ReportFixture::SetPeriod(w, false, 3, {"Jun - 2007", "Jun - 2007", "5%", "3%", "0%", 10, true, "", "", true},
                                 true);

        // Builds one expected parameter block. %5%6 joins the sin's amount caption to the amount,
        // e.g. "Slothing Cost Per Day During Period: " + "20.00".
        auto block = [&](int k, const char *start, const char *stop, const char *amount) {
            return QStringLiteral("Past Period %1 Set and Enabled and has the following Parmeters:\r\n"
                                  "Start %2 Date for Period is: %3\r\n"
                                  "Stop %2 Date for Period is: %4\r\n"
                                  "%5%6\r\n"
                                  "Yearly Savings Rate One can Earn on Saved Money: 5%\r\n"
                                  "Yearly Inflation Rate: 3%\r\n")
                       .arg(k)
                       .arg(Txt(FactsOf(sin).name), Txt(start), Txt(stop), Txt(words.amountLinePast), Txt(amount))
                + Rule;
        };
        // Jan: 20 × 30.42 × 1.0041667 = 610.94. Apr interest at 6% - 2%: 1,230 × 0.04 / 12 = 4.10.
        // May keeps those rates: 1,234 × 0.04 / 12 ≈ 4.11. Jun at 0% rise: 10 × 30.42 = 304.20.
        const QString rows = QStringLiteral(
            "1 \t1 \tJan - 2007 \t20.00        \t$610.94        \t$611.96        \t$611           \t$612          \r\n"
            "2 \t1 \tFeb - 2007 \t20.00        \t$613.48        \t$615.52        \t$1,224         \t$1,227        \r\n"
            "3 \tN/A \tMar - 2007 \t0.00         \t$0.00            \t$2.05          \t$1,224         \t$1,230        \r\n"
            "4 \t2 \tApr - 2007 \t0.00         \t$0.00            \t$4.10          \t$1,224         \t$1,234        \r\n"
            "5 \tN/A \tMay - 2007 \t0.00         \t$0.00            \t$4.11          \t$1,224         \t$1,238        \r\n"
            "6 \t3 \tJun - 2007 \t10.00        \t$304.20        \t$306.77        \t$1,529         \t$1,545        \r\n");
        qint16 index = 0;
        const QString csv = ZoS_CombFunctions::BuildAdvResultsDocPast(w, false, true, index, t);
        // Only the enabled periods 1 and 3 get parameter blocks; period 2 appears only in the
        // month rows.
        QCOMPARE(csv, block(1, "Jan - 2007", "Feb - 2007", "20.00") + block(3, "Jun - 2007", "Jun - 2007", "10.00")
                          + Txt(words.header) + rows);
        // Jan to Jun 2007 is six months.
        QCOMPARE(index, qint16(6));

        const QString doc = ZoS_CombFunctions::BuildAdvResultsDocPast(w, true, true, index, t);
        const auto &L = words.monthLines;
        // Cost per unit: 20 × 1.0041667 = 20.08, the January rise.
        QVERIFY(doc.contains(QStringLiteral(" Month Number 1:") + Txt(words.results)
                             + QStringLiteral("Jan - 2007 of Period 1\r\n"
                                              " Period 1: Jan - 2007 to Feb - 2007\r\n")
                             + Txt(L[0]) + QStringLiteral("20.00       \r\n") + Txt(L[1])
                             + QStringLiteral("$20.08          \r\n") + Txt(L[2]) + QStringLiteral("$610.94       \r\n")
                             + Txt(L[3]) + QStringLiteral("$611.96       \r\n") + Txt(L[4])
                             + QStringLiteral("$611          \r\n") + Txt(L[5]) + QStringLiteral("$612          \r\n")
                             + Rule));
        // The switched-off period names itself; a gap ends with its month.
        QVERIFY(doc.contains(QStringLiteral(" Month Number 4:") + Txt(words.results)
                             + QStringLiteral("Apr - 2007 of Period 2\r\n"
                                              " Period 2: Apr - 2007 to Apr - 2007\r\n")
                             + Txt(L[0]) + QStringLiteral("0.00        \r\n") + Txt(L[1])
                             + QStringLiteral("N/A             \r\n") + Txt(L[2])
                             + QStringLiteral("$0.00           \r\n")));
        // May is a gap between periods 2 and 3, so it ends with its month, and its span runs Apr
        // to Jun.
        QVERIFY(doc.contains(QStringLiteral(" Month Number 5:") + Txt(words.results)
                             + QStringLiteral("May - 2007\r\n Period 2: Apr - 2007 to Jun - 2007\r\n")));

        // The grid: whole units in the interest column, a bare zero cost outside the periods.
        ZoS_CombFunctions::BuildAdvResultsSpdPast(w, true, true, w->CurrentIndexSub, t);
        Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
        // Six months plus the header row.
        QCOMPARE(grid->Rows(), 7);
        QCOMPARE(grid->Cols(), 8);
        QCOMPARE(grid->TextMatrix(0, 3), Txt(words.gridPerDay));
        CompareGridRows({1, 3, 4, 6}, {
            {"1 ", "1 ", "Jan - 2007 ", "20.00        ", "$610.94      ", "$612        ", "$611           ",
             "$612          "},
            {"3 ", "N/A ", "Mar - 2007 ", "0            ", "$0 ", "$2          ", "$1,224         ",
             "$1,230        "},
            {"4 ", "2 ", "Apr - 2007 ", "0            ", "$0 ", "$4          ", "$1,224         ",
             "$1,234        "},
            {"6 ", "3 ", "Jun - 2007 ", "10.00        ", "$304.20      ", "$307        ", "$1,529         ",
             "$1,545        "},
        });
        if (QTest::currentTestFailed())
            return;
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
        // 305.47 × 1.0016667 = 305.98; adding 306.74 gives 613.74 with interest; adding 308.02
        // gives 923.30.
        QTest::newRow("laziness, future, 3 months") << 7 << true << 3.0 << 923.2965823864;
        // 2.5 months totals only the first 2, giving 613.74.
        QTest::newRow("tobacco, past, 2.5 months (to 2)") << 9 << false << 2.5 << 613.7403151944;
        // Less than one whole month totals nothing.
        QTest::newRow("laziness, past, 0.4 months (none)") << 7 << false << 0.4 << 0.0;
    }

    void totalOfFirstMonths()
    {
        QFETCH(int, sin);
        QFETCH(bool, future);
        QFETCH(double, months);
        QFETCH(double, total);
        // Taken straight from SinWindowFor, without switching to it; the period is set on the
        // window object alone.
        SinWindow *window = SinWindowFor(sin);
        // Period 2 on the tab under test: Jan to Mar 2020 at position 10 ($10 a day) rising 5%,
        // saved at 5% - 3%.
        ReportFixture::SetPeriod(window, future, 2, {"Jan - 2020", "Mar - 2020", "5%", "3%", "5%", 10, true, "", "", true},
                                 true);
        double result = 0;
        // The totalling methods belong to the laziness and tobacco classes only; for any other
        // window result stays 0.
        if (auto *sloth = qobject_cast<SlothingWindow *>(window))
            result = future ? sloth->TotalUlvethraInCurrentPeriodFuture(months, 3, 2)
                            : sloth->TotalCostInCurrentPeriodPast(months, 3, 2);
        else if (auto *tobacco = qobject_cast<TobaccoingWindow *>(window))
            result = future ? tobacco->TotalKestravinInCurrentPeriodFuture(months, 3, 2)
                            : tobacco->TotalCostInCurrentPeriodPast(months, 3, 2);
        // Compared with the unrounded totals to within a millionth.
        QVERIFY(qAbs(result - total) < 1e-6);
    }

    // ------------------------------------------------------------ button row

    // The shopping window's balloon help switches its own tips only.
    void balloonHelpOfOneWindow()
    {
        // Opens tobacco, then switches from it to shopping, so both windows exist and one can be
        // checked against the other.
        QVERIFY(Open(9));
        SinWindow *tobacco = w;
        SwitchTo(tobacco, 11);
        w = dynamic_cast<DailyCostSinWindow *>(SinWindowFor(11));
        QVERIFY(w->isVisible());
        // Turning tips off in shopping blanks its own frame tips, while tobacco keeps its tips and
        // its enable option stays set.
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
        // The credit button asks through the OK/Cancel hook; AnswerBox records the question and
        // answers with g_answerOk.
        Platform::SetMsgBoxOkCancelHook(AnswerBox);
        // Set to 0 here and to -1 at the end of the test; the tests rely only on the credits
        // finishing within QTRY_VERIFY's wait.
        ZoS_Developer::SetTestDelay(0);
        QVERIFY(Open(10));
        // The shopping window (11) has neither button, so only the internet window carries them.
        QVERIFY(!SinWindowFor(11)->cmdRevealDeveloper && !SinWindowFor(11)->cmdRestoreProgram);
        QVERIFY(!Platform::Visible(w->cmdRevealDeveloper) && !Platform::Visible(w->cmdRestoreProgram));
        // The restore button shares the exit button's left edge and is 300 shorter.
        QCOMPARE(Platform::Left(w->cmdRestoreProgram), Platform::Left(w->cmdExit));
        QCOMPARE(Platform::Height(w->cmdRestoreProgram), Platform::Height(w->cmdExit) - 300);

        ClickTab(2);
        // A double-click near the corner of the TOTAL panel uncovers the hidden button inside that
        // panel's rectangle.
        QTest::mouseDClick(w->SSPanel_BackColor[2], Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Platform::Visible(w->cmdRevealDeveloper));
        QVERIFY(w->SSPanel_BackColor[2]->rect().contains(w->cmdRevealDeveloper->geometry()));
        QCOMPARE(Platform::Width(w->cmdRevealDeveloper), 60);

        // With Cancel answered, the question is asked once and nothing changes: no credits and the
        // tabs still shown.
        g_answerOk = false;
        QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
        QCOMPARE(g_questions.size(), 1);
        QVERIFY(g_questions[0].startsWith(QStringLiteral("Program Writer/Developer Identification|Clicking OK")));
        QVERIFY(!ZoS_Developer::CreditsRunning(w) && Platform::Visible(w->SSTab_PastFutureSwitch));

        g_answerOk = true;
        // With OK, the tabs are hidden and the credits run. QTRY_VERIFY waits until they finish,
        // and the restore button remains visible.
        QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
        QTRY_VERIFY(!ZoS_Developer::CreditsRunning(w));
        QVERIFY(Platform::Visible(w->cmdRestoreProgram) && !Platform::Visible(w->SSTab_PastFutureSwitch));
        QVERIFY(ZoS_Developer::CreditText(w).contains(QStringLiteral("Thanks For Using Our Programs")));
        // Restore brings the tabs back, keeps exit enabled and hides both credit buttons again.
        QTest::mouseClick(w->cmdRestoreProgram, Qt::LeftButton);
        QTRY_VERIFY(!ZoS_Developer::CreditsRunning(w));
        QVERIFY(Platform::Visible(w->SSTab_PastFutureSwitch) && Platform::Enabled(w->cmdExit));
        QVERIFY(!Platform::Visible(w->cmdRevealDeveloper) && !Platform::Visible(w->cmdRestoreProgram));
        ZoS_Developer::SetTestDelay(-1);
    }
};

// Supplies main() with a QApplication, so the windows can be shown and clicked.
QTEST_MAIN(TestDailyCostWindows)
#include "tst_daily_cost_windows.moc"

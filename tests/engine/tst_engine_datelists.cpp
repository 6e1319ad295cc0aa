// Month lists of a period: monthly windows and yearly lists rebuilt on focus,
// seeding a new period, the reset after a failure.
#include <QtTest>

#include "FakeSinWindow.h"

using namespace ZoS_General;
using namespace ZoS_CombFunctions;

namespace {

// Copies every entry in list order, for exact checks where Span would hide the middle of a list.
QStringList Entries(const ComboBox *c)
{
    QStringList list;
    for (int i = 0; i < c->ListCount(); ++i)
        list << c->List(i);
    return list;
}

// First entry, last entry and count of a list, as "Apr - 2008..Jun - 2008 (3)".
QString Span(const ComboBox *c)
{
    // An unfilled combo gives "(empty)" instead of reading entries that aren't there.
    if (c->ListCount() == 0)
        return QStringLiteral("(empty)");
    return QStringLiteral("%1..%2 (%3)").arg(c->List(0), c->List(c->ListCount() - 1)).arg(c->ListCount());
}

} // namespace

class TestEngineDateLists : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from reset shared arrays, with dollar formatting and message boxes
    // captured, so texts like "$900" and the empty-message checks hold.
    void init()
    {
        ResetSharedState();
        DollarMode = true;
        CaptureMessages();
    }
    // Clears the fixed today and the message hook that the tests and init set.
    void cleanup()
    {
        Platform::SetToday(QDate());
        Platform::SetMsgBoxHook(nullptr);
    }

    void fineWindows_data();
    void fineWindows();
    void courseLists_data();
    void courseLists();
    void twoEntryListWhenClampPassesHighEnd();
    void failedRebuildResetsTheTab();
    void listsNotFilledYetAreLeftAlone();
    void seeding_data();
    void seeding();
};

// Each row fixes today, the tab, the current period and, for periods after 1, the previous
// period's stop. start and stop are the months shown, startFocused picks which list gets the
// focus, and the last two columns are the expected Span of each list afterwards.
void TestEngineDateLists::fineWindows_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("future");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("previousStop");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("startFocused");
    QTest::addColumn<QString>("startList");
    QTest::addColumn<QString>("stopList");

    const QDate march2008(2008, 3, 15);
    QTest::newRow("future, equal dates near the present")
        << march2008 << true << 1 << "" << "Jun - 2008" << "Jun - 2008" << true
        << "Apr - 2008..Jun - 2008 (3)" << "Jun - 2008..Dec - 2008 (7)";
    QTest::newRow("past, stop two months later, previous stop near")
        << march2008 << false << 2 << "Jun - 2007" << "Sep - 2007" << "Nov - 2007" << true
        << "Jul - 2007..Nov - 2007 (5)" << "Jul - 2007..Mar - 2008 (9)";
    // Six months before Jul - 2010 is Jan - 2010, but the previous stop is Jan - 2010 itself, so
    // the start list begins the month after it. The next row's Dec - 2009 stop leaves Jan - 2010
    // in place.
    QTest::newRow("previous stop six months before raises the low end")
        << march2008 << true << 2 << "Jan - 2010" << "Jul - 2010" << "Jul - 2012" << true
        << "Feb - 2010..Jan - 2011 (12)" << "Jan - 2012..Jan - 2013 (13)";
    QTest::newRow("previous stop seven months before changes nothing")
        << march2008 << true << 2 << "Dec - 2009" << "Jul - 2010" << "Jul - 2012" << false
        << "Jan - 2010..Jan - 2011 (13)" << "Jan - 2012..Jan - 2013 (13)";
    QTest::newRow("december: future windows begin in january of next year")
        << QDate(2008, 12, 1) << true << 1 << "" << "Mar - 2009" << "Mar - 2009" << true
        << "Jan - 2009..Mar - 2009 (3)" << "Mar - 2009..Sep - 2009 (7)";
    // Six months before Feb - 2009 would be Aug - 2008; the start list instead begins at Dec -
    // 2008, the month after today.
    QTest::newRow("november: a date early next year never reaches back to the present")
        << QDate(2008, 11, 20) << true << 1 << "" << "Feb - 2009" << "Feb - 2011" << true
        << "Dec - 2008..Aug - 2009 (9)" << "Aug - 2010..Aug - 2011 (13)";
    QTest::newRow("past, equal dates: the stop window reaches the present month")
        << QDate(2008, 12, 1) << false << 1 << "" << "Jan - 2008" << "Jan - 2008" << false
        << "Jul - 2007..Jan - 2008 (7)" << "Jan - 2008..Dec - 2008 (12)";
    // Here the past start list runs from six months before the start up to the present month,
    // beyond the stop shown.
    QTest::newRow("past, dates far apart in the present year")
        << QDate(2008, 12, 1) << false << 1 << "" << "Mar - 2008" << "Nov - 2008" << true
        << "Sep - 2007..Dec - 2008 (16)" << "May - 2008..Dec - 2008 (8)";
}

void TestEngineDateLists::fineWindows()
{
    QFETCH(QDate, today);
    QFETCH(bool, future);
    QFETCH(int, period);
    QFETCH(QString, previousStop);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(bool, startFocused);
    QFETCH(QString, startList);
    QFETCH(QString, stopList);

    Platform::SetToday(today);
    FakeSinWindow w;
    PeriodTab &t = w.TabOf(future);
    *t.CurrentPeriod = qint16(period);
    // Only periods after the first read a previous period's stop.
    if (period > 1)
        PeriodStopDate[period - 1][w.Tab(future)] = previousStop;
    // Monthly mode on both lists, and step 1 fills each list with just the shown month, so
    // anything more comes from the focus handler.
    t.optFineDateStart->SetValue(true);
    t.optFineDateStop->SetValue(true);
    FillDateCombo(true, t.comStart, start, start, 1);
    FillDateCombo(true, t.comStop, stop, stop, 1);

    // Only one handler runs, yet both spans are checked, because a single focus rebuilds both
    // lists.
    if (startFocused)
        future ? StartDateFocusFuture(&w) : StartDateFocusPast(&w);
    else
        future ? StopDateFocusFuture(&w) : StopDateFocusPast(&w);

    QCOMPARE(Span(t.comStart), startList);
    QCOMPARE(Span(t.comStop), stopList);
    // The rebuild must keep the months shown, leave Set enabled and report nothing.
    QCOMPARE(t.comStart->Text(), start);
    QCOMPARE(t.comStop->Text(), stop);
    QVERIFY(Platform::Enabled(t.cmdSetPeriodParams));
    QVERIFY(ShownMessages().isEmpty());
}

void TestEngineDateLists::courseLists_data()
{
    QTest::addColumn<bool>("startFocused");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("startList");
    QTest::addColumn<QString>("stopList");
    QTest::addColumn<QString>("startShown");
    QTest::addColumn<QString>("stopShown");

    // Saved bounds: start from Apr - 2009, stop up to Apr - 2083. The lists
    // shown before run Apr - 2008..Apr - 2020.
    QTest::newRow("start focused: saved first start, old last stop")
        << true << "Apr - 2010" << "Apr - 2015" << "Apr - 2009..Apr - 2015 (7)" << "Apr - 2010..Apr - 2020 (11)"
        << "Apr - 2010" << "Apr - 2015";
    QTest::newRow("stop focused: old first start, saved last stop")
        << false << "Apr - 2010" << "Apr - 2015" << "Apr - 2008..Apr - 2015 (8)" << "Apr - 2010..Apr - 2083 (74)"
        << "Apr - 2010" << "Apr - 2015";
    // Ten entries are the eight Aprils from 2008 to 2015 plus Jul - 2010 and Oct - 2015. The stop
    // list's 75 are the Aprils from 2011 to 2083 (73) plus the same two months.
    QTest::newRow("months off the yearly grid stay shown in their place")
        << false << "Jul - 2010" << "Oct - 2015" << "Apr - 2008..Oct - 2015 (10)" << "Jul - 2010..Apr - 2083 (75)"
        << "Jul - 2010" << "Oct - 2015";
}

void TestEngineDateLists::courseLists()
{
    QFETCH(bool, startFocused);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(QString, startList);
    QFETCH(QString, stopList);
    QFETCH(QString, startShown);
    QFETCH(QString, stopShown);

    Platform::SetToday(QDate(2008, 3, 1));
    FakeSinWindow w;
    PeriodTab &t = w.tabFut;
    w.CurrentPeriodFuture = 1;
    // These are saved bounds for future period 1; the focused list takes its saved end, and the
    // other list keeps an end from the yearly list shown before.
    StartListFirst[1][w.Tab(true)] = QStringLiteral("Apr - 2009");
    StopListLast[1][w.Tab(true)] = QStringLiteral("Apr - 2083");
    t.optCourseDateStart->SetValue(true);
    t.optCourseDateStop->SetValue(true);
    FillDateCombo(true, t.comStart, QStringLiteral("Apr - 2008"), QStringLiteral("Apr - 2020"), 12);
    FillDateCombo(true, t.comStop, QStringLiteral("Apr - 2008"), QStringLiteral("Apr - 2020"), 12);
    // A month picked in a monthly window stands in the list as the user saw it.
    for (auto [combo, text] : {std::pair{t.comStart, start}, std::pair{t.comStop, stop}}) {
        // A month is added only when it is missing, so one already on the yearly grid isn't listed
        // twice.
        if (EngineUtil::FindEntry(combo, text) < 0)
            combo->AddItem(text, 1);
        combo->SetText(text);
    }

    startFocused ? StartDateFocusFuture(&w) : StopDateFocusFuture(&w);

    QCOMPARE(Span(t.comStart), startList);
    QCOMPARE(Span(t.comStop), stopList);
    QCOMPARE(t.comStart->Text(), startShown);
    QCOMPARE(t.comStop->Text(), stopShown);
}

void TestEngineDateLists::twoEntryListWhenClampPassesHighEnd()
{
    // The previous period stops six months after the start shown: the start
    // window's low end passes its high end.
    Platform::SetToday(QDate(2008, 3, 1));
    FakeSinWindow w;
    PeriodTab &t = w.tabFut;
    w.CurrentPeriodFuture = 2;
    // The previous stop is Jan - 2011, so the start list's low end, Feb - 2011, lies after the
    // shown start, Jul - 2010.
    PeriodStopDate[1][w.Tab(true)] = QStringLiteral("Jan - 2011");
    t.optFineDateStart->SetValue(true);
    t.optFineDateStop->SetValue(true);
    FillDateCombo(true, t.comStart, QStringLiteral("Jul - 2010"), QStringLiteral("Jul - 2010"), 1);
    FillDateCombo(true, t.comStop, QStringLiteral("Jul - 2010"), QStringLiteral("Jul - 2010"), 1);

    StartDateFocusFuture(&w);

    // The list holds only the raised low end followed by the shown month, which stays selected.
    QCOMPARE(Entries(t.comStart), (QStringList{"Feb - 2011", "Jul - 2010"}));
    QCOMPARE(t.comStart->Text(), QStringLiteral("Jul - 2010"));
    QCOMPARE(Span(t.comStop), QStringLiteral("Jul - 2010..Jan - 2011 (7)"));
}

void TestEngineDateLists::failedRebuildResetsTheTab()
{
    Platform::SetToday(QDate(2008, 3, 1));
    FakeSinWindow w;
    w.LoadTab(true);
    PeriodTab &t = w.tabFut;
    // A set, switched-off period 1 gives the reset something to undo.
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
    w.SwitchPeriod(true, 1, false);
    // A saved bound that is not a month makes the yearly rebuild fail.
    StartListFirst[1][w.Tab(true)] = QStringLiteral("Xyz - abcd");
    t.optCourseDateStart->SetValue(true);

    StartDateFocusFuture(&w);

    QCOMPARE(ShownMessages(), QStringList{QStringLiteral(
                                  "A minor error occurred due to a bug\r\n"
                                  "The Date Listboxes will be reset to default values\r\n"
                                  "Manually reset dates and proceed or Exit and Restart Program1")});
    // The default lists run from Apr - 2008, the month after today, in yearly steps to Apr - 2093:
    // 86 entries. Start shows the first and stop the last.
    QCOMPARE(Span(t.comStart), QStringLiteral("Apr - 2008..Apr - 2093 (86)"));
    QCOMPARE(Span(t.comStop), QStringLiteral("Apr - 2008..Apr - 2093 (86)"));
    QCOMPARE(t.comStart->Text(), QStringLiteral("Apr - 2008"));
    QCOMPARE(t.comStop->Text(), QStringLiteral("Apr - 2093"));
    // After the reset, period 1 is selected and enabled, later periods are disabled, and every
    // period is switched on.
    QCOMPARE(w.CurrentPeriodFuture, qint16(1));
    QVERIFY(t.optTimePeriod[1]->Value());
    QVERIFY(Platform::Enabled(t.optTimePeriod[1]));
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(t.rbnEnabledPeriod[k]->Value());
        QVERIFY(!t.rbnDisabledPeriod[k]->Value());
        if (k > 1)
            QVERIFY(!Platform::Enabled(t.optTimePeriod[k]));
    }
    // Period 1 is switched on again, and its results show.
    QVERIFY(PeriodIncluded[1][w.Tab(true)]);
    QVERIFY(Platform::Visible(t.txtResultsPeriod[1]));
    // Period 1 runs Apr..Dec 2008, 9 months, so the fake cost model gives 9 x 100 = $900.
    QCOMPARE(t.txtResultsTotal->Text(), QStringLiteral("$900"));
}

void TestEngineDateLists::listsNotFilledYetAreLeftAlone()
{
    // Opening a tab can give its start list the focus before the tab's lists
    // are loaded: nothing to rebuild, nothing to report.
    FakeSinWindow w;
    StopDateFocusFuture(&w);
    QVERIFY(ShownMessages().isEmpty());
    // The lists stay empty because the handler rebuilds nothing.
    QCOMPARE(w.comStartFut->ListCount(), 0);
    QCOMPARE(w.comStopFut->ListCount(), 0);
}

void TestEngineDateLists::seeding_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("future");
    QTest::addColumn<QString>("previousStop");
    QTest::addColumn<QString>("list");

    // The seed is Jan - 2011, the month after the previous stop. The list ends at Apr - 2083, 75
    // years after Apr - 2008, the month after today; the 73 Januarys from 2011 to 2083 plus that
    // end make 74.
    QTest::newRow("future, previous stop Dec - 2010")
        << QDate(2008, 3, 1) << true << "Dec - 2010" << "Jan - 2011..Apr - 2083 (74)";
    QTest::newRow("future in december ends in january 76 years on")
        << QDate(2008, 12, 1) << true << "Dec - 2010" << "Jan - 2011..Jan - 2084 (74)";
    // In the past tab the list ends at the present month: the Julys from 2001 to 2007 (7) plus Mar
    // - 2008 make 8.
    QTest::newRow("past ends at the present month")
        << QDate(2008, 3, 1) << false << "Jun - 2001" << "Jul - 2001..Mar - 2008 (8)";
}

void TestEngineDateLists::seeding()
{
    QFETCH(QDate, today);
    QFETCH(bool, future);
    QFETCH(QString, previousStop);
    QFETCH(QString, list);

    Platform::SetToday(today);
    FakeSinWindow w;
    PeriodStopDate[2][w.Tab(future)] = previousStop;
    // Seeds period 3, which takes its dates from period 2's stored stop.
    future ? SeedNewPeriodDatesFuture(&w, 3, w.Tab(true)) : SeedNewPeriodDatesPast(&w, 3, w.Tab(false));

    const PeriodTab &t = w.TabOf(future);
    // Both lists show the seed, the month after the previous stop.
    const QString seed = EngineUtil::AddMonths(previousStop, 1);
    QCOMPARE(Span(t.comStart), list);
    QCOMPARE(Span(t.comStop), list);
    QCOMPARE(t.comStart->Text(), seed);
    QCOMPARE(t.comStop->Text(), seed);
}

QTEST_MAIN(TestEngineDateLists)
#include "tst_engine_datelists.moc"

// A tab's periods: first state, storing and restoring, setting a period and
// switching periods on and off.
#include <QtTest>

#include "FakeSinWindow.h"

using namespace ZoS_General;
using namespace ZoS_CombFunctions;

namespace {

// Describes a combo's list as "first..last (count)", so one compare checks both ends and the
// length; a yearly list from Mar 1918 to Mar 2008 reads "Mar - 1918..Mar - 2008 (91)".
QString Span(const ComboBox *c)
{
    // An empty list has no entry 0 to read, so it gets its own text.
    if (c->ListCount() == 0)
        return QStringLiteral("(empty)");
    return QStringLiteral("%1..%2 (%3)").arg(c->List(0), c->List(c->ListCount() - 1)).arg(c->ListCount());
}

// The four period boxes of a tab as the user sees them: text, or "-" when hidden.
QStringList Shown(const std::array<TextBox *, 9> &boxes)
{
    QStringList list;
    // Only entries 1..4 are read; a box counts as shown only when it is both visible and enabled,
    // so a box that is visible but disabled also gives "-".
    for (int k = 1; k <= 4; ++k)
        list << (Platform::Visible(boxes[k]) && Platform::Enabled(boxes[k]) ? boxes[k]->Text() : QStringLiteral("-"));
    return list;
}

} // namespace

class TestEnginePeriods : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row: the period arrays are shared globals
    // indexed [period][tab], so they are reset, dollar formatting is chosen, messages are
    // captured, and today is fixed at 10 Mar 2008 so that every date list below comes out the
    // same.
    void init()
    {
        ResetSharedState();
        DollarMode = true;
        CaptureMessages();
        Platform::SetToday(QDate(2008, 3, 10));
    }
    // Undoes the fixed date and clears the message box hook so neither carries into the next test.
    void cleanup()
    {
        Platform::SetToday(QDate());
        Platform::SetMsgBoxHook(nullptr);
    }

    // first state
    void pastTabAfterLoad();
    void futureResetKeepsStartOnYearlyGrid_data();
    void futureResetKeepsStartOnYearlyGrid();
    void futureInitialisationInDecember();
    void optionRule_data();
    void optionRule();
    void reportButtonsFollowSetAndSwitchedOnPeriods();

    // storing and restoring
    void saveFineStartCourseStop();
    void restoreShowsStoredMonthsOffTheGrid_data();
    void restoreShowsStoredMonthsOffTheGrid();
    void saveRestoreRoundTrip();

    // setting
    void setSecondFuturePeriod();
    void totalIsSumOfRoundedBoxes();
    void settingPeriodOneAgainUnsetsLaterPeriods();
    void settingPeriodFourChainsAllFour();
    void limitMonthKeepsNextPeriodClosed_data();
    void limitMonthKeepsNextPeriodClosed();
    void stopBeforeStartIsRefused();
    void clearLaterPeriodsPrompt_data();
    void clearLaterPeriodsPrompt();
    void switchedOffPeriodOneStaysOffAfterSet();
    void switchedOffLaterPeriodComesBackOnAtSet();
    void euroMode();

    // switching
    void middlePeriodSwitchedOff();
    void allPeriodsSwitchedOff();
    void switchingOffAndOnRestoresResults();
    void unsetPeriodsAreNotSwitched();
};

// ---------------------------------------------------------------- first state

void TestEnginePeriods::pastTabAfterLoad()
{
    // Past lists are yearly on today's month: Mar 1918 to Mar 2008 is 2008 - 1918 + 1 = 91
    // entries, with the start shown ten years back at Mar 1998 and the stop at today's month.
    FakeSinWindow w;
    w.LoadTab(false);
    PeriodTab &t = w.tabPast;
    QCOMPARE(Span(t.comStart), QStringLiteral("Mar - 1918..Mar - 2008 (91)"));
    QCOMPARE(Span(t.comStop), QStringLiteral("Mar - 1918..Mar - 2008 (91)"));
    QCOMPARE(t.comStart->Text(), QStringLiteral("Mar - 1998"));
    QCOMPARE(t.comStop->Text(), QStringLiteral("Mar - 2008"));
    // Before any Set every results box is hidden and only period 1 can be chosen; the options,
    // switch frames and switch buttons of periods 2..4 stay disabled.
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(!Platform::Visible(t.txtResultsPeriod[k]) && !Platform::Enabled(t.txtResultsPeriod[k]));
        QVERIFY(!Platform::Visible(t.txtCumulativeResultsPeriod[k]));
        if (k > 1) {
            QVERIFY(!Platform::Enabled(t.optTimePeriod[k]));
            QVERIFY(!Platform::Enabled(t.frmEnabledDisabledPeriod[k]));
            QVERIFY(!Platform::Enabled(t.rbnEnabledPeriod[k]));
        }
    }
    QVERIFY(!Platform::Visible(t.txtResultsTotal));
    for (QPushButton *b : {t.cmdAdvResultsDoc, t.cmdAdvResultsSpd, t.cmdAdvResultsDocSummary, t.cmdAdvResultsSpdSummary})
        QVERIFY(!Platform::Enabled(b));
    // Set stays enabled and the percent box open, since nothing has been set yet.
    QVERIFY(Platform::Enabled(t.cmdSetPeriodParams));
    QVERIFY(Platform::Enabled(t.comPercentIncrease) && Platform::Visible(t.comPercentIncrease));
    // Period 1 was stored from the lists the initialisation made; 2..4 keep the defaults.
    const int tab = w.Tab(false);
    // The shared arrays are indexed [period][tab], with the tab index taken from the window so the
    // past tab's row is read.
    QCOMPARE(StartListFirst[1][tab], QStringLiteral("Mar - 1918"));
    QCOMPARE(StartListLast[1][tab], QStringLiteral("Mar - 1998"));
    QCOMPARE(StopListFirst[1][tab], QStringLiteral("Mar - 2008"));
    QCOMPARE(StartListLast[2][tab], QStringLiteral("Mar - 2008"));
    QCOMPARE(PeriodInterestRate[3][tab], QStringLiteral("5%"));
}

// A start off the yearly grid is replaced by the list's first entry, while one on the grid is
// kept; the rebuilt list is the same in both rows.
void TestEnginePeriods::futureResetKeepsStartOnYearlyGrid_data()
{
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("off the grid") << "Jul - 2010" << "Apr - 2008";
    QTest::newRow("on the grid") << "Apr - 2012" << "Apr - 2012";
}

void TestEnginePeriods::futureResetKeepsStartOnYearlyGrid()
{
    QFETCH(QString, shownBefore);
    QFETCH(QString, shownAfter);
    FakeSinWindow w;
    FillDateCombo(true, w.comStartFut, shownBefore, shownBefore, 1);
    // With today in Mar 2008 the future grid starts the month after, Apr 2008, and runs to Apr
    // 2083, 76 entries; the stop is set ten years after the first entry, Apr 2018.
    ResetPeriodControlsFuture(&w);
    QCOMPARE(Span(w.comStartFut), QStringLiteral("Apr - 2008..Apr - 2083 (76)"));
    QCOMPARE(w.comStartFut->Text(), shownAfter);
    QCOMPARE(w.comStopFut->Text(), QStringLiteral("Apr - 2018"));
}

void TestEnginePeriods::futureInitialisationInDecember()
{
    // The last day of December checks the year rollover: the month after Dec 2008 is Jan 2009, so
    // the start list holds that one month.
    Platform::SetToday(QDate(2008, 12, 31));
    FakeSinWindow w;
    // 7% is the only rate offered, and period 4's stored rate must come out as that value.
    w.comInterestRate1Fut->AddItem(QStringLiteral("7%"));
    InitializePeriodArraysFuture(&w, w.Tab(true));
    QCOMPARE(Span(w.comStartFut), QStringLiteral("Jan - 2009..Jan - 2009 (1)"));
    // The stop list runs yearly from ten years after the start, Jan 2019, to Jan 2099: 2099 - 2019
    // + 1 = 81 entries.
    QCOMPARE(Span(w.comStopFut), QStringLiteral("Jan - 2019..Jan - 2099 (81)"));
    QCOMPARE(w.comStopFut->Text(), QStringLiteral("Jan - 2019"));
    const int t = w.Tab(true);
    QCOMPARE(PeriodStartDate[4][t], QStringLiteral("Jan - 2009"));
    QCOMPARE(StopListLast[4][t], QStringLiteral("Jan - 2084"));
    QCOMPARE(PeriodInterestRate[4][t], QStringLiteral("7%"));
}

void TestEnginePeriods::optionRule_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("enabled"); // options 1..4 afterwards, all enabled before
    // Each row leaves options 1..count enabled and the rest disabled, written as four flags for
    // options 1..4; a count outside 1..4 leaves every option as it was.
    QTest::newRow("1") << 1 << "1000";
    QTest::newRow("3") << 3 << "1110";
    QTest::newRow("4") << 4 << "1111";
    QTest::newRow("0 changes nothing") << 0 << "1111";
    QTest::newRow("5 changes nothing") << 5 << "1111";
}

void TestEnginePeriods::optionRule()
{
    QFETCH(int, count);
    QFETCH(QString, enabled);
    FakeSinWindow w;
    // Every option is enabled first so the rows for 0 and 5 can tell "changed nothing" apart from
    // "disabled everything".
    for (int k = 1; k <= 4; ++k)
        Platform::SetEnabled(w.optTimePeriodPast[k], true);
    EnablePeriodOptionsPast(&w, qint16(count));
    QString seen;
    for (int k = 1; k <= 4; ++k)
        seen += Platform::Enabled(w.optTimePeriodPast[k]) ? u'1' : u'0';
    QCOMPARE(seen, enabled);
}

void TestEnginePeriods::reportButtonsFollowSetAndSwitchedOnPeriods()
{
    // The report buttons need a period that is both set and switched on: period 1 is set but off
    // and period 2 on but unset, so the first update leaves them disabled.
    FakeSinWindow w;
    const int t = w.Tab(true);
    PeriodSet[1][t] = true;
    w.rbnEnabledPeriodFut[1]->SetValue(false);
    w.rbnDisabledPeriodFut[1]->SetValue(true);
    w.rbnEnabledPeriodFut[2]->SetValue(true); // switched on but not set
    UpdateAdvResultsButtonsFuture(&w, qint16(t));
    QVERIFY(!Platform::Enabled(w.cmdAdvResultsDocFut));
    QVERIFY(!Platform::Enabled(w.cmdAdvResultsSpdSummaryFut));
    // Only rbnEnabledPeriodFut[1] changes between the two updates, so it alone turns the buttons
    // on, though rbnDisabledPeriodFut[1] is still true.
    w.rbnEnabledPeriodFut[1]->SetValue(true);
    UpdateAdvResultsButtonsFuture(&w, qint16(t));
    QVERIFY(Platform::Enabled(w.cmdAdvResultsDocFut));
    QVERIFY(Platform::Enabled(w.cmdAdvResultsSpdSummaryFut));
}

// ---------------------------------------------------------------- storing and restoring

void TestEnginePeriods::saveFineStartCourseStop()
{
    FakeSinWindow w;
    const int t = w.Tab(true);
    // Start bounds are stored beforehand so the test can see that saving with a fine start list
    // leaves them as they were.
    StartListFirst[2][t] = QStringLiteral("Apr - 2008");
    StartListLast[2][t] = QStringLiteral("Apr - 2083");
    w.optFineDateStartFut->SetValue(true);
    w.optCourseDateStopFut->SetValue(true);
    // The start list is filled with step 1 from Jan 2010 to Jan 2011 and Jul 2010 picked; the stop
    // list with step 12 from Jul 2010 to Jul 2030 and Jul 2015 picked.
    FillDateCombo(true, w.comStartFut, QStringLiteral("Jan - 2010"), QStringLiteral("Jan - 2011"), 1);
    w.comStartFut->SetText(QStringLiteral("Jul - 2010"));
    FillDateCombo(true, w.comStopFut, QStringLiteral("Jul - 2010"), QStringLiteral("Jul - 2030"), 12);
    w.comStopFut->SetText(QStringLiteral("Jul - 2015"));

    // Saving stores the picked dates of both boxes but takes list bounds only from the coarse stop
    // list; the fine start list's Jan 2010..Jan 2011 is not stored.
    SavePeriodParametersFuture(&w, 2, qint16(t));

    QCOMPARE(PeriodStartDate[2][t], QStringLiteral("Jul - 2010"));
    QCOMPARE(PeriodStopDate[2][t], QStringLiteral("Jul - 2015"));
    QCOMPARE(StartListFirst[2][t], QStringLiteral("Apr - 2008"));
    QCOMPARE(StartListLast[2][t], QStringLiteral("Apr - 2083"));
    QCOMPARE(StopListFirst[2][t], QStringLiteral("Jul - 2010"));
    QCOMPARE(StopListLast[2][t], QStringLiteral("Jul - 2030"));
    // After saving, both start and stop are in course mode, whichever mode was chosen before.
    QVERIFY(w.optCourseDateStartFut->Value() && w.optCourseDateStopFut->Value());
    QVERIFY(!w.optFineDateStartFut->Value() && !w.optFineDateStopFut->Value());
}

void TestEnginePeriods::restoreShowsStoredMonthsOffTheGrid_data()
{
    QTest::addColumn<QString>("storedStart");
    QTest::addColumn<QString>("storedStop");
    QTest::addColumn<QString>("shownStart");
    QTest::addColumn<QString>("shownStop");
    QTest::addColumn<int>("startCount");
    QTest::addColumn<int>("stopCount");
    // Bounds of both lists: Apr - 2008 to Apr - 2083 (76 yearly entries).
    QTest::newRow("on the grid") << "Apr - 2010" << "Apr - 2020" << "Apr - 2010" << "Apr - 2020" << 76 << 76;
    // Jul 2008 lies between Apr 2008 and Apr 2009 on the yearly grid, so it is inserted there and
    // the start list grows from 76 to 77 entries.
    QTest::newRow("start picked monthly stays") << "Jul - 2008" << "Apr - 2020" << "Jul - 2008" << "Apr - 2020" << 77
                                                << 76;
    QTest::newRow("stop picked monthly stays") << "Apr - 2010" << "Jul - 2015" << "Apr - 2010" << "Jul - 2015" << 76
                                               << 77;
    // Jul 2090 is after Apr 2083, so it goes in after the last entry; in the next row Jan 2008
    // goes in before Apr 2008 the same way.
    QTest::newRow("stop beyond the list stays, after its last entry")
        << "Apr - 2075" << "Jul - 2090" << "Apr - 2075" << "Jul - 2090" << 76 << 77;
    QTest::newRow("start before the list stays, before its first entry")
        << "Jan - 2008" << "Apr - 2020" << "Jan - 2008" << "Apr - 2020" << 77 << 76;
}

void TestEnginePeriods::restoreShowsStoredMonthsOffTheGrid()
{
    QFETCH(QString, storedStart);
    QFETCH(QString, storedStop);
    QFETCH(QString, shownStart);
    QFETCH(QString, shownStop);
    QFETCH(int, startCount);
    QFETCH(int, stopCount);
    FakeSinWindow w;
    const int t = w.Tab(true);
    StartListFirst[1][t] = StopListFirst[1][t] = QStringLiteral("Apr - 2008");
    StartListLast[1][t] = StopListLast[1][t] = QStringLiteral("Apr - 2083");
    PeriodStartDate[1][t] = storedStart;
    PeriodStopDate[1][t] = storedStop;

    // Restore rebuilds both lists from the stored bounds and adds each stored date that is not
    // already an entry.
    RestorePeriodParametersFuture(&w, 1, qint16(t));

    QCOMPARE(w.comStartFut->Text(), shownStart);
    QCOMPARE(w.comStopFut->Text(), shownStop);
    QCOMPARE(w.comStartFut->ListCount(), startCount);
    QCOMPARE(w.comStopFut->ListCount(), stopCount);
    // The lists stay in month order.
    const int at = EngineUtil::FindEntry(w.comStopFut, shownStop);
    QVERIFY(at == 0 || EngineUtil::MonthsFromTo(w.comStopFut->List(at - 1), shownStop) > 0);
    QVERIFY(at == stopCount - 1 || EngineUtil::MonthsFromTo(shownStop, w.comStopFut->List(at + 1)) > 0);
    // Restore shows course mode on both ends, as save does.
    QVERIFY(w.optCourseDateStartFut->Value() && w.optCourseDateStopFut->Value());
}

void TestEnginePeriods::saveRestoreRoundTrip()
{
    FakeSinWindow w;
    w.LoadTab(true);
    const int t = w.Tab(true);
    w.comStartFut->SetText(QStringLiteral("Apr - 2012"));
    w.comStopFut->SetText(QStringLiteral("Apr - 2030"));
    w.comPercentIncreaseFut->SetText(QStringLiteral("4%"));
    w.comInterestRate1Fut->SetText(QStringLiteral("8%"));
    w.comInflationRate1Fut->SetText(QStringLiteral("2%"));
    // Only period 1 of the future tab is saved; the spans taken next are what restore must
    // rebuild.
    SavePeriodParametersFuture(&w, 1, qint16(t));
    const QString startSpan = Span(w.comStartFut);
    const QString stopSpan = Span(w.comStopFut);

    // Clearing both lists and overwriting the rate make the checks below pass only if restore
    // rebuilds the lists and takes the rate from what was saved rather than from the box.
    w.comStartFut->Clear();
    w.comStopFut->Clear();
    w.comInterestRate1Fut->SetText(QStringLiteral("1%"));
    RestorePeriodParametersFuture(&w, 1, qint16(t));

    QCOMPARE(Span(w.comStartFut), startSpan);
    QCOMPARE(Span(w.comStopFut), stopSpan);
    QCOMPARE(w.comStartFut->Text(), QStringLiteral("Apr - 2012"));
    QCOMPARE(w.comStopFut->Text(), QStringLiteral("Apr - 2030"));
    QCOMPARE(w.comPercentIncreaseFut->Text(), QStringLiteral("4%"));
    QCOMPARE(w.comInterestRate1Fut->Text(), QStringLiteral("8%"));
    QCOMPARE(w.comInflationRate1Fut->Text(), QStringLiteral("2%"));
}

// ---------------------------------------------------------------- setting

void TestEnginePeriods::setSecondFuturePeriod()
{
    FakeSinWindow w;
    w.LoadTab(true);
    PeriodTab &t = w.tabFut;
    const int tab = w.Tab(true);
    // Period 1 runs Apr to Dec 2008, 9 months, and period 2 Mar 2009 to Dec 2010, 22 months,
    // leaving a two-month gap.
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"), QStringLiteral("5%"));
    w.StoreAndSet(true, 2, QStringLiteral("Mar - 2009"), QStringLiteral("Dec - 2010"), QStringLiteral("9%"));

    // A set period's option names its dates; unset ones keep the plain name.
    QCOMPARE(t.optTimePeriod[1]->text(), QStringLiteral("Future Period 1 SET to Dates: (Apr - 2008) to (Dec - 2008)"));
    QCOMPARE(t.optTimePeriod[2]->text(), QStringLiteral("Future Period 2 SET to Dates: (Mar - 2009) to (Dec - 2010)"));
    QCOMPARE(t.optTimePeriod[3]->text(), QStringLiteral("Future Period 3"));
    QCOMPARE(t.optTimePeriod[4]->text(), QStringLiteral("Future Period 4"));
    // Set periods and the next open period show different fore colors; period 3 is the next that
    // can be set, so it is enabled while 4 is not.
    QCOMPARE(t.optTimePeriod[2]->ForeColor(), 49152);
    QCOMPARE(t.optTimePeriod[3]->ForeColor(), 255);
    QVERIFY(Platform::Enabled(t.optTimePeriod[3]));
    QVERIFY(!Platform::Enabled(t.optTimePeriod[4]));
    QVERIFY(Platform::Enabled(t.rbnEnabledPeriod[2]) && !Platform::Enabled(t.rbnEnabledPeriod[3]));

    // 9 and 22 months at 100; the gap (Jan, Feb 2009) adds 2 x 5 at period 1's rate.
    QCOMPARE(Shown(t.txtResultsPeriod), (QStringList{"$900", "$2,200", "-", "-"}));
    // Cumulative: 900, then 900 + 10 for the gap + 2,200 = 3,110; the total instead sums the
    // period boxes, 900 + 2,200 = 3,100.
    QCOMPARE(Shown(t.txtCumulativeResultsPeriod), (QStringList{"$900", "$3,110", "-", "-"}));
    // Hidden boxes of unset periods hold "0", not an empty string.
    QCOMPARE(t.txtResultsPeriod[3]->Text(), QStringLiteral("0"));
    QCOMPARE(t.txtCumulativeResultsPeriod[4]->Text(), QStringLiteral("0"));
    QCOMPARE(t.txtResultsTotal->Text(), QStringLiteral("$3,100"));
    QVERIFY(Platform::Visible(t.txtResultsTotal));
    // Set is disabled once a period is set, while all four report buttons open.
    QVERIFY(!Platform::Enabled(t.cmdSetPeriodParams));
    for (QPushButton *b : {t.cmdAdvResultsDoc, t.cmdAdvResultsSpd, t.cmdAdvResultsDocSummary, t.cmdAdvResultsSpdSummary})
        QVERIFY(Platform::Enabled(b));
    QVERIFY(PeriodSet[2][tab] && !PeriodSet[3][tab]);
    // Unset periods 3 and 4 are still marked as never visited.
    QVERIFY(PeriodFirstVisit[3][tab] && PeriodFirstVisit[4][tab]);
    // The gap call is logged with period 1's cumulative result and the months bounding the gap,
    // Dec 2008 and Mar 2009; only Jan and Feb 2009 lie between them.
    QVERIFY(!w.Calls.filter(QStringLiteral("Gap F1 from $900 Dec - 2008..Mar - 2009")).isEmpty());
    QVERIFY(w.Calls.filter(QStringLiteral("F3")).isEmpty()); // nothing computed for unset periods
}

void TestEnginePeriods::totalIsSumOfRoundedBoxes()
{
    FakeSinWindow w;
    w.LoadTab(false);
    // Costs of 1,234.4 and 1,000.4 show as $1,234 and $1,000, and the total is the sum of the
    // rounded figures, $2,234.
    w.CostOverridePast[1] = 1234.4;
    w.CostOverridePast[2] = 1000.4;
    w.StoreAndSet(false, 1, QStringLiteral("Jan - 2000"), QStringLiteral("Dec - 2000"));
    w.StoreAndSet(false, 2, QStringLiteral("Jan - 2001"), QStringLiteral("Dec - 2001"));
    QCOMPARE(Shown(w.txtResultsPeriodPast), (QStringList{"$1,234", "$1,000", "-", "-"}));
    QCOMPARE(w.txtResultsTotalPast->Text(), QStringLiteral("$2,234"));
    // Period 2 starts from the rounded $1,234, not from 1,234.4.
    QCOMPARE(w.txtCumulativeResultsPeriodPast[2]->Text(), QStringLiteral("$2,234"));
    // The TOTAL tab's summary report buttons open as soon as past periods are set.
    QVERIFY(Platform::Enabled(w.cmdAdvResultsDocSummaryTot) && Platform::Enabled(w.cmdAdvResultsSpdSummaryTot));
}

void TestEnginePeriods::settingPeriodOneAgainUnsetsLaterPeriods()
{
    FakeSinWindow w;
    w.LoadTab(true);
    PeriodTab &t = w.tabFut;
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
    w.StoreAndSet(true, 2, QStringLiteral("Jan - 2009"), QStringLiteral("Dec - 2009"));
    w.StoreAndSet(true, 3, QStringLiteral("Jan - 2010"), QStringLiteral("Dec - 2010"));
    // Setting period 1 again, Apr to Jun 2008 (3 months, $300), unsets periods 2 and 3; period 2
    // becomes the next open period and 3 and 4 close again.
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Jun - 2008"));

    QCOMPARE(t.optTimePeriod[2]->text(), QStringLiteral("Future Period 2"));
    QCOMPARE(t.optTimePeriod[3]->ForeColor(), 255);
    QVERIFY(Platform::Enabled(t.optTimePeriod[2]));
    QVERIFY(!Platform::Enabled(t.optTimePeriod[3]) && !Platform::Enabled(t.optTimePeriod[4]));
    QCOMPARE(Shown(t.txtResultsPeriod), (QStringList{"$300", "-", "-", "-"}));
    QCOMPARE(t.txtResultsPeriod[2]->Text(), QStringLiteral("0"));
    QCOMPARE(t.txtCumulativeResultsPeriod[3]->Text(), QStringLiteral("0"));
    QCOMPARE(t.txtResultsTotal->Text(), QStringLiteral("$300"));
}

void TestEnginePeriods::settingPeriodFourChainsAllFour()
{
    FakeSinWindow w;
    w.LoadTab(true);
    PeriodTab &t = w.tabFut;
    const int tab = w.Tab(true);
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
    w.StoreAndSet(true, 2, QStringLiteral("Jan - 2009"), QStringLiteral("Dec - 2009"));
    w.StoreAndSet(true, 3, QStringLiteral("Mar - 2010"), QStringLiteral("Apr - 2010"));
    PeriodFirstVisit[4][tab] = false;   // period 4 selected before its Set
    // Clearing the log shows that setting period 4 itself recomputes the gap after period 3.
    w.Calls.clear();
    w.StoreAndSet(true, 4, QStringLiteral("Jun - 2010"), QStringLiteral("Jun - 2010"));

    for (int k = 1; k <= 4; ++k) {
        QVERIFY(Platform::Enabled(t.optTimePeriod[k]));
        // With all four set, every option is enabled and shows the set color.
        QCOMPARE(t.optTimePeriod[k]->ForeColor(), 49152);
        QVERIFY(PeriodSet[k][tab]);
    }
    QCOMPARE(t.optTimePeriod[4]->text(), QStringLiteral("Future Period 4 SET to Dates: (Jun - 2010) to (Jun - 2010)"));
    QVERIFY(!PeriodFirstVisit[4][tab]);
    // 900, 1,200 (no month between), 200 after two months at 5 a month, 100
    // after one more.
    QCOMPARE(Shown(t.txtResultsPeriod), (QStringList{"$900", "$1,200", "$200", "$100"}));
    // Cumulative: 900; 900 + 1,200 = 2,100; 2,100 + 10 + 200 = 2,310; 2,310 + 5 + 100 = 2,415. The
    // total sums the boxes: 900 + 1,200 + 200 + 100 = 2,400.
    QCOMPARE(Shown(t.txtCumulativeResultsPeriod), (QStringList{"$900", "$2,100", "$2,310", "$2,415"}));
    QCOMPARE(t.txtResultsTotal->Text(), QStringLiteral("$2,400"));
    QVERIFY(w.Calls.contains(QStringLiteral("Gap F3 from $2,310 Apr - 2010..Jun - 2010")));
}

void TestEnginePeriods::limitMonthKeepsNextPeriodClosed_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("future");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("nextOpen");
    // Period 2 stays closed when period 1 stops in the last month its tab allows: today's month
    // for the past, the month after today for the future (Jan 2009 when today is in Dec 2008); any
    // earlier past stop or later future stop leaves period 2 open.
    QTest::newRow("past stops in the present month") << QDate(2008, 3, 1) << false << "Jan - 2000" << "Mar - 2008"
                                                     << false;
    QTest::newRow("past stops the month before") << QDate(2008, 3, 1) << false << "Jan - 2000" << "Feb - 2008" << true;
    QTest::newRow("future stops in the month after the present")
        << QDate(2008, 3, 1) << true << "Apr - 2008" << "Apr - 2008" << false;
    QTest::newRow("future in december stops in january") << QDate(2008, 12, 5) << true << "Jan - 2009"
                                                         << "Jan - 2009" << false;
    QTest::newRow("future stops later") << QDate(2008, 12, 5) << true << "Jan - 2009" << "Feb - 2009" << true;
}

void TestEnginePeriods::limitMonthKeepsNextPeriodClosed()
{
    QFETCH(QDate, today);
    QFETCH(bool, future);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    QFETCH(bool, nextOpen);
    Platform::SetToday(today);
    FakeSinWindow w;
    w.LoadTab(future);
    w.StoreAndSet(future, 1, start, stop);
    QCOMPARE(Platform::Enabled(w.TabOf(future).optTimePeriod[2]), nextOpen);
}

void TestEnginePeriods::stopBeforeStartIsRefused()
{
    FakeSinWindow w;
    w.LoadTab(false);
    PeriodTab &t = w.tabPast;
    const int tab = w.Tab(false);
    // Start Jun 2005 and stop Mar 2005 are each a single-entry list, so the stop is three months
    // before the start.
    FillDateCombo(true, t.comStart, QStringLiteral("Jun - 2005"), QStringLiteral("Jun - 2005"), 1);
    FillDateCombo(true, t.comStop, QStringLiteral("Mar - 2005"), QStringLiteral("Mar - 2005"), 1);

    // The refusal shows one message naming both months.
    QVERIFY(!PeriodDatesInOrder(&w, false));
    QCOMPARE(ShownMessages().size(), 1);
    QVERIFY(ShownMessages().first().contains(QStringLiteral("Mar - 2005")));
    QVERIFY(ShownMessages().first().contains(QStringLiteral("Jun - 2005")));

    // Stored and set anyway: nothing is computed and nothing changes.
    ShownMessages().clear();
    // Storing and setting with the dates out of order gives one message again and leaves the
    // period unset, its option text plain, the total hidden and nothing computed.
    w.SetSinParametersPast(1);
    w.SetPeriod(false, 1);
    QCOMPARE(ShownMessages().size(), 1);
    QVERIFY(!PeriodSet[1][tab]);
    QCOMPARE(t.optTimePeriod[1]->text(), QStringLiteral("Past Period 1"));
    QVERIFY(!Platform::Visible(t.txtResultsTotal));
    QVERIFY(w.Calls.isEmpty());

    // With the stop equal to the start the check passes, so a one-month period is in order.
    FillDateCombo(true, t.comStop, QStringLiteral("Jun - 2005"), QStringLiteral("Jun - 2005"), 1);
    QVERIFY(PeriodDatesInOrder(&w, false));
}

void TestEnginePeriods::clearLaterPeriodsPrompt_data()
{
    QTest::addColumn<bool>("future");
    QTest::addColumn<int>("setUpTo");   // periods 1..setUpTo set, one year each
    QTest::addColumn<int>("period");    // the period set again
    QTest::addColumn<QString>("prompt");
    const QString end = QStringLiteral("Press OK to set %1 and clear %2, or Cancel to keep every period as it is.");
    // No prompt, an empty string, when no later period is set, including period 4 when all four
    // are set.
    QTest::newRow("last set period") << false << 2 << 2 << QString();
    QTest::newRow("every period set, the fourth") << true << 4 << 4 << QString();
    // One later set period takes "Period", "Its" and "it"; two or more take "Periods", "Their" and
    // "them", listed as "2 and 3" or "2, 3 and 4".
    QTest::newRow("one later") << false << 2 << 1
        << "Setting Past Period 1 again clears Past Period 2, which is set.\r\n"
           "Its dates, inputs and results are lost, since its dates may no longer follow on.\r\n"
           + end.arg(QStringLiteral("Past Period 1"), QStringLiteral("it"));
    QTest::newRow("two later") << true << 3 << 1
        << "Setting Future Period 1 again clears Future Periods 2 and 3, which are set.\r\n"
           "Their dates, inputs and results are lost, since their dates may no longer follow on.\r\n"
           + end.arg(QStringLiteral("Future Period 1"), QStringLiteral("them"));
    QTest::newRow("three later") << false << 4 << 1
        << "Setting Past Period 1 again clears Past Periods 2, 3 and 4, which are set.\r\n"
           "Their dates, inputs and results are lost, since their dates may no longer follow on.\r\n"
           + end.arg(QStringLiteral("Past Period 1"), QStringLiteral("them"));
    QTest::newRow("the last of four") << true << 4 << 3
        << "Setting Future Period 3 again clears Future Period 4, which is set.\r\n"
           "Its dates, inputs and results are lost, since its dates may no longer follow on.\r\n"
           + end.arg(QStringLiteral("Future Period 3"), QStringLiteral("it"));
}

void TestEnginePeriods::clearLaterPeriodsPrompt()
{
    QFETCH(bool, future);
    QFETCH(int, setUpTo);
    QFETCH(int, period);
    QFETCH(QString, prompt);
    FakeSinWindow w;
    w.LoadTab(future);
    // Period k runs Jan to Dec of first + k: past periods from 2002 stay before today, Mar 2008,
    // and future ones from 2011 come after it.
    const int first = future ? 2010 : 2001;
    for (int k = 1; k <= setUpTo; ++k)
        w.StoreAndSet(future, k, QStringLiteral("Jan - %1").arg(first + k), QStringLiteral("Dec - %1").arg(first + k));
    QCOMPARE(ClearLaterPeriodsPrompt(&w, future, qint16(period), w.Tab(future)), prompt);
    // No line of the box is wrapped, so no period's name is broken.
    for (const QString &line : prompt.split(QStringLiteral("\r\n")))
        QVERIFY2(line.size() < 100, qPrintable(line));
}

void TestEnginePeriods::switchedOffPeriodOneStaysOffAfterSet()
{
    FakeSinWindow w;
    w.LoadTab(false);
    const int tab = w.Tab(false);
    // Period 1 is switched off after its Set and must stay off when period 2 is set.
    w.StoreAndSet(false, 1, QStringLiteral("Jan - 2000"), QStringLiteral("Dec - 2000"));
    w.SwitchPeriod(false, 1, false);
    w.StoreAndSet(false, 2, QStringLiteral("Jan - 2002"), QStringLiteral("Jun - 2002"));

    QVERIFY(!w.rbnEnabledPeriodPast[1]->Value());
    QVERIFY(!PeriodIncluded[1][tab]);
    // Period 2, Jan to Jun 2002, is 6 months, $600; with period 1 off its cumulative starts at
    // 600, with no gap added from Dec 2000.
    QCOMPARE(Shown(w.txtResultsPeriodPast), (QStringList{"-", "$600", "-", "-"}));
    QCOMPARE(w.txtResultsTotalPast->Text(), QStringLiteral("$600"));
    QCOMPARE(Shown(w.txtCumulativeResultsPeriodPast), (QStringList{"-", "$600", "-", "-"}));
}

void TestEnginePeriods::switchedOffLaterPeriodComesBackOnAtSet()
{
    FakeSinWindow w;
    w.LoadTab(false);
    const int tab = w.Tab(false);
    w.StoreAndSet(false, 1, QStringLiteral("Jan - 2000"), QStringLiteral("Dec - 2000"));
    w.StoreAndSet(false, 2, QStringLiteral("Jan - 2001"), QStringLiteral("Dec - 2001"));
    w.SwitchPeriod(false, 2, false);
    // Switching period 2 off drops its 1,200 from the total, leaving period 1's 1,200.
    QCOMPARE(w.txtResultsTotalPast->Text(), QStringLiteral("$1,200"));
    w.StoreAndSet(false, 3, QStringLiteral("Jan - 2002"), QStringLiteral("Dec - 2002"));

    // Setting period 3 switches period 2 back on; three consecutive years with no gap give 1,200
    // each, so total and cumulative are both 3,600.
    QVERIFY(w.rbnEnabledPeriodPast[2]->Value());
    QVERIFY(PeriodIncluded[2][tab]);
    QCOMPARE(Shown(w.txtResultsPeriodPast), (QStringList{"$1,200", "$1,200", "$1,200", "-"}));
    QCOMPARE(w.txtResultsTotalPast->Text(), QStringLiteral("$3,600"));
    QCOMPARE(w.txtCumulativeResultsPeriodPast[3]->Text(), QStringLiteral("$3,600"));
}

void TestEnginePeriods::euroMode()
{
    // Set before the window is built; init chose dollars for every other test.
    DollarMode = false;
    FakeSinWindow w;
    w.LoadTab(true);
    // Apr 2008 to Mar 2018 is 120 months, 12,000 at 100 a month.
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Mar - 2018"));
    w.StoreAndSet(true, 2, QStringLiteral("Jun - 2018"), QStringLiteral("Jun - 2018"));
    const QString euro(EuroSign);
    QCOMPARE(w.txtResultsPeriodFut[1]->Text(), euro + QStringLiteral("12,000"));
    // The gap (Apr, May 2018) adds 2 x 5 to 12,000; period 2 adds 100.
    QCOMPARE(w.txtCumulativeResultsPeriodFut[2]->Text(), euro + QStringLiteral("12,110"));
    // The total sums the two periods, 12,000 + 100; the gap only enters the cumulative figure.
    QCOMPARE(w.txtResultsTotalFut->Text(), euro + QStringLiteral("12,100"));
}

// ---------------------------------------------------------------- switching

void TestEnginePeriods::middlePeriodSwitchedOff()
{
    FakeSinWindow w;
    w.LoadTab(true);
    const int tab = w.Tab(true);
    // Each period has a different rate, so the rate used for the gap shows which period it came
    // from.
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"), QStringLiteral("5%"));
    w.StoreAndSet(true, 2, QStringLiteral("Jan - 2010"), QStringLiteral("Dec - 2010"), QStringLiteral("50%"));
    w.StoreAndSet(true, 3, QStringLiteral("Jan - 2012"), QStringLiteral("Jun - 2012"), QStringLiteral("1%"));
    // Clearing the log shows that switching off recomputes the gap.
    w.Calls.clear();
    w.SwitchPeriod(true, 2, false);

    QVERIFY(!PeriodIncluded[2][tab]);
    // A switched-off period's boxes are hidden and disabled, and the total drops to 900 + 600.
    QVERIFY(!Platform::Visible(w.txtResultsPeriodFut[2]) && !Platform::Enabled(w.txtCumulativeResultsPeriodFut[2]));
    QCOMPARE(Shown(w.txtResultsPeriodFut), (QStringList{"$900", "-", "$600", "-"}));
    QCOMPARE(w.txtResultsTotalFut->Text(), QStringLiteral("$1,500"));
    // From Dec 2008 to Jan 2012: 36 months between at period 1's 5%: 900 + 180, then 600.
    QVERIFY(w.Calls.contains(QStringLiteral("Gap F1 from $900 Dec - 2008..Jan - 2012")));
    QCOMPARE(Shown(w.txtCumulativeResultsPeriodFut), (QStringList{"$900", "-", "$1,680", "-"}));
}

void TestEnginePeriods::allPeriodsSwitchedOff()
{
    FakeSinWindow w;
    w.LoadTab(true);
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
    w.StoreAndSet(true, 2, QStringLiteral("Jan - 2010"), QStringLiteral("Dec - 2010"));
    w.SwitchPeriod(true, 1, false);
    w.SwitchPeriod(true, 2, false);
    // With every set period off the total reads a formatted "$0", unlike the plain "0" left in the
    // boxes of unset periods.
    QCOMPARE(w.txtResultsTotalFut->Text(), QStringLiteral("$0"));
    QCOMPARE(Shown(w.txtResultsPeriodFut), (QStringList{"-", "-", "-", "-"}));
    QCOMPARE(Shown(w.txtCumulativeResultsPeriodFut), (QStringList{"-", "-", "-", "-"}));
    // The report buttons close because no set period is switched on.
    UpdateAdvResultsButtonsFuture(&w, w.Tab(true));
    QVERIFY(!Platform::Enabled(w.cmdAdvResultsDocFut));
}

void TestEnginePeriods::switchingOffAndOnRestoresResults()
{
    FakeSinWindow w;
    w.LoadTab(true);
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
    w.StoreAndSet(true, 2, QStringLiteral("Jan - 2010"), QStringLiteral("Dec - 2010"));
    // The figures are taken before switching so the comparison after switching back is exact.
    const QStringList costs = Shown(w.txtResultsPeriodFut);
    const QStringList chain = Shown(w.txtCumulativeResultsPeriodFut);
    const QString total = w.txtResultsTotalFut->Text();
    w.SwitchPeriod(true, 1, false);
    // With period 1 off, period 2's cumulative is its own 1,200, with no gap from an earlier
    // period.
    QCOMPARE(Shown(w.txtCumulativeResultsPeriodFut), (QStringList{"-", "$1,200", "-", "-"}));
    w.SwitchPeriod(true, 1, true);
    QCOMPARE(Shown(w.txtResultsPeriodFut), costs);
    QCOMPARE(Shown(w.txtCumulativeResultsPeriodFut), chain);
    QCOMPARE(w.txtResultsTotalFut->Text(), total);
}

void TestEnginePeriods::unsetPeriodsAreNotSwitched()
{
    FakeSinWindow w;
    w.LoadTab(true);
    const int tab = w.Tab(true);
    // PeriodIncluded stays true, its value after reset, so switching an unset period has no
    // effect.
    w.SwitchPeriod(true, 2, false); // nothing set: nothing computed
    QVERIFY(w.Calls.isEmpty());
    QVERIFY(PeriodIncluded[2][tab]);
    w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
    // The same holds after period 1 is set: unset period 3 stays included and the total keeps
    // period 1's 900.
    w.SwitchPeriod(true, 3, false);
    QVERIFY(PeriodIncluded[3][tab]);
    QCOMPARE(w.txtResultsTotalFut->Text(), QStringLiteral("$900"));
}

QTEST_MAIN(TestEnginePeriods)
#include "tst_engine_periods.moc"

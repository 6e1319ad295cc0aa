// The TOTAL tab: both tabs' results side by side, the cumulative total over
// past, gap and future, and the total carried on to a chosen month.
#include <QtTest>

#include "FakeSinWindow.h"

using namespace ZoS_General;
using namespace ZoS_CombFunctions;

class TestEngineTotalTab : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: shared state reset, dollar formatting, messages captured and today
    // fixed at 10 Mar 2008, so future lists start at Apr 2008.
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

    void nothingSet();
    void totals_data();
    void totals();
    void updateWithChosenMonth_data();
    void updateWithChosenMonth();
    void typedInputIsRefused_data();
    void typedInputIsRefused();
    void nonZeroTotalWithoutSwitchedOnPeriodIsNoData();
    void figuresFromThePeriodsNotTheBoxes();

private:
    // A window with both tabs loaded and the scenario's periods set.
    void Prepare(FakeSinWindow &w, const QString &scenario);
    // RefreshSummaryTab takes the future tab's index first and the past tab's second;
    // RefreshCombinedSinTotals and ComputeFutureDateTotal below use the same order.
    void Refresh(FakeSinWindow &w) { RefreshSummaryTab(&w, w.Tab(true), w.Tab(false)); }
};

void TestEngineTotalTab::Prepare(FakeSinWindow &w, const QString &scenario)
{
    // Both tabs are loaded in every scenario; a name that matches no branch, such as "none", only
    // loads them.
    w.LoadTab(false);
    w.LoadTab(true);
    if (scenario == QLatin1String("both tabs")) {
        w.StoreAndSet(false, 1, QStringLiteral("Jan - 2000"), QStringLiteral("Dec - 2000"), QStringLiteral("5%"));
        w.StoreAndSet(false, 2, QStringLiteral("Jan - 2005"), QStringLiteral("Dec - 2006"), QStringLiteral("7%"));
        w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
    } else if (scenario == QLatin1String("future only")) {
        w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Aug - 2012"));
    } else if (scenario == QLatin1String("past only")) {
        w.StoreAndSet(false, 1, QStringLiteral("Jan - 2003"), QStringLiteral("Mar - 2003"));
    } else if (scenario == QLatin1String("future period 1 switched off")) {
        w.StoreAndSet(false, 1, QStringLiteral("Jan - 2000"), QStringLiteral("Dec - 2000"), QStringLiteral("5%"));
        w.StoreAndSet(true, 1, QStringLiteral("Apr - 2008"), QStringLiteral("Dec - 2008"));
        w.StoreAndSet(true, 2, QStringLiteral("Jan - 2010"), QStringLiteral("Dec - 2010"));
        // Future period 1 is switched off only after both future periods are set.
        w.SwitchPeriod(true, 1, false);
    }
}

void TestEngineTotalTab::nothingSet()
{
    FakeSinWindow w;
    Prepare(w, QStringLiteral("none"));
    Refresh(w);

    // With nothing set the tabs' totals hold an unformatted "0", and the TOTAL tab's summary boxes
    // are empty and hidden.
    QCOMPARE(w.txtResultsTotalPast->Text(), QStringLiteral("0"));
    QCOMPARE(w.txtResultsTotalFut->Text(), QStringLiteral("0"));
    for (TextBox *b : {w.txtResultsTotalSummaryPast, w.txtResultsTotalSummaryFut}) {
        QCOMPARE(b->Text(), QString());
        QVERIFY(!Platform::Visible(b) && !Platform::Enabled(b));
    }
    // All eight lblTo labels and the period boxes at 5..8 stay hidden while nothing is set.
    for (int k = 1; k <= 8; ++k)
        QVERIFY(!Platform::Visible(w.lblTo[k]));
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(!Platform::Visible(w.lblFirstDatePast[k]) && !Platform::Visible(w.lblLastDateFut[k]));
        QVERIFY(!Platform::Visible(w.txtResultsPeriodPast[k + 4]) && !Platform::Enabled(w.txtResultsPeriodPast[k + 4]));
        QVERIFY(!Platform::Visible(w.txtCumulativeResultsPeriodFut[k + 4]));
    }
    // The TOTAL tab's figures read "n/a", and every control for the chosen-month total is
    // disabled.
    QCOMPARE(w.txtResultsTotalSummaryTot->Text(), QStringLiteral("n/a"));
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), QStringLiteral("n/a"));
    QCOMPARE(w.txtCumulativeFutureDateTot->Text(), QStringLiteral("n/a"));
    for (QWidget *c : std::initializer_list<QWidget *>{
             w.comInterestRateFutureDateTot, w.comInflationRateFutureDateTot, w.txtCumulativeFutureDateTot,
             w.txtCumulativeResultsTotalSummaryTot, w.comCumulativeFutureDateTot, w.cmdAdvResultsDocSummaryTot,
             w.cmdAdvResultsSpdSummaryTot, w.cmdCumulativeFutureDateTot})
        QVERIFY2(!Platform::Enabled(c), qPrintable(c->objectName()));

    // RefreshCombinedSinTotals writes "0" where RefreshSummaryTab wrote "n/a", and shows no
    // message.
    RefreshCombinedSinTotals(&w, w.Tab(true), w.Tab(false));
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), QStringLiteral("0"));
    QVERIFY(ShownMessages().isEmpty());
}

void TestEngineTotalTab::totals_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("outOfPocket");
    QTest::addColumn<QString>("cumulative");
    QTest::addColumn<QString>("futureDateTotal");
    QTest::addColumn<QString>("firstMonth");
    QTest::addColumn<int>("sixMonthlyFrom"); // position of the first six-monthly entry
    QTest::addColumn<QString>("chosenMonth");
    QTest::addColumn<QString>("lastMonth");
    QTest::addColumn<int>("count");

    // Past: 1,200 to Dec 2000, 48 months at 5% (+240), 2,400 to Dec 2006 = 3,840;
    // 15 months at 7% (+105) to Apr 2008; future 900: 4,845. Grown 53 months at 2%.
    QTest::newRow("both tabs") << "both tabs" << "$4,500" << "$4,845" << "$5,273" << "Dec - 2008" << 54
                               << "Jun - 2013" << "Jun - 2113" << 255;
    // Apr 2008 to Aug 2012 is 53 months, $5,300 both out of pocket and cumulative since there is
    // no gap; Aug 2012 + 58 months = Jun 2017, and 58 + 201 = 259 entries.
    QTest::newRow("future only") << "future only" << "$5,300" << "$5,300" << "$5,804" << "Aug - 2012" << 58
                                 << "Jun - 2017" << "Jun - 2117" << 259;
    // Jan to Mar 2003 is $300; Mar 2003 + 58 months = Jan 2008, and the six-monthly part runs 150
    // years to Jan 2158, 301 entries, giving 359.
    QTest::newRow("past only") << "past only" << "$300" << "$300" << "$329" << "Mar - 2003" << 58 << "Jan - 2008"
                               << "Jan - 2158" << 359;
    // The gap runs from Dec 2000 to Jan 2010 at 5% (108 months, +540) and goes
    // straight into future period 2.
    QTest::newRow("future period 1 switched off") << "future period 1 switched off" << "$2,400" << "$2,940" << "$3,200"
                                                  << "Dec - 2010" << 54 << "Jun - 2015" << "Jun - 2115" << 255;
}

void TestEngineTotalTab::totals()
{
    QFETCH(QString, scenario);
    QFETCH(QString, outOfPocket);
    QFETCH(QString, cumulative);
    QFETCH(QString, futureDateTotal);
    QFETCH(QString, firstMonth);
    QFETCH(int, sixMonthlyFrom);
    QFETCH(QString, chosenMonth);
    QFETCH(QString, lastMonth);
    QFETCH(int, count);

    FakeSinWindow w;
    Prepare(w, scenario);
    Refresh(w);

    QCOMPARE(w.txtResultsTotalSummaryTot->Text(), outOfPocket);
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), cumulative);
    QCOMPARE(w.txtCumulativeFutureDateTot->Text(), futureDateTotal);
    ComboBox *dates = w.comCumulativeFutureDateTot;
    QCOMPARE(dates->ListCount(), count);
    // Entry 0 is the first month and entry 1 one month on, so the list opens monthly.
    QCOMPARE(dates->List(0), firstMonth);
    QCOMPARE(dates->List(1), EngineUtil::AddMonths(firstMonth, 1));
    // The last monthly entry is the month before the chosen month; from the chosen month on, the
    // step is six months.
    QCOMPARE(dates->List(sixMonthlyFrom - 1), EngineUtil::AddMonths(chosenMonth, -1));
    QCOMPARE(dates->List(sixMonthlyFrom), chosenMonth);
    QCOMPARE(dates->List(sixMonthlyFrom + 1), EngineUtil::AddMonths(chosenMonth, 6));
    QCOMPARE(dates->List(count - 1), lastMonth);
    // The chosen month is preselected and the list opened, while the update button stays disabled
    // after a refresh.
    QCOMPARE(dates->Text(), chosenMonth);
    QVERIFY(Platform::Enabled(w.cmdAdvResultsDocSummaryTot) && Platform::Enabled(w.cmdAdvResultsSpdSummaryTot));
    QVERIFY(Platform::Enabled(w.comCumulativeFutureDateTot));
    QVERIFY(!Platform::Enabled(w.cmdCumulativeFutureDateTot));
    QVERIFY(ShownMessages().isEmpty());

    // The combined results compute the same cumulative total.
    w.txtCumulativeResultsTotalSummaryTot->SetText(QString());
    RefreshCombinedSinTotals(&w, w.Tab(true), w.Tab(false));
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), cumulative);

    if (scenario == QLatin1String("both tabs")) {
        // lblTo 1..4 follow the past periods and 5..8 the future ones: past 2 and future 1 show,
        // past 3 and future 2 (6) do not. Box 6 holds past period 2's $2,400, and the past summary
        // is 1,200 + 2,400 = 3,600.
        QVERIFY(Platform::Visible(w.lblFirstDatePast[2]) && Platform::Visible(w.lblTo[2]));
        QCOMPARE(w.lblFirstDatePast[2]->text(), QStringLiteral("Jan - 2005"));
        QCOMPARE(w.lblLastDatePast[2]->text(), QStringLiteral("Dec - 2006"));
        QCOMPARE(w.lblLastDateFut[1]->text(), QStringLiteral("Dec - 2008"));
        QVERIFY(Platform::Visible(w.lblTo[5]));
        QVERIFY(!Platform::Visible(w.lblTo[3]) && !Platform::Visible(w.lblTo[6]));
        QCOMPARE(w.txtResultsPeriodPast[6]->Text(), QStringLiteral("$2,400"));
        QVERIFY(Platform::Visible(w.txtCumulativeResultsPeriodPast[6]));
        QVERIFY(!Platform::Visible(w.txtResultsPeriodFut[6]));
        QCOMPARE(w.txtResultsTotalSummaryPast->Text(), QStringLiteral("$3,600"));
    }
    if (scenario == QLatin1String("future period 1 switched off")) {
        // A switched-off future period 1 shows no first date on the TOTAL tab, while period 2
        // does.
        QVERIFY(!Platform::Visible(w.lblFirstDateFut[1]));
        QVERIFY(Platform::Visible(w.lblFirstDateFut[2]));
    }
}

void TestEngineTotalTab::updateWithChosenMonth_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("savings");
    QTest::addColumn<QString>("inflation");
    QTest::addColumn<QString>("expected");
    // Future only: $5,300 from Aug 2012.
    QTest::newRow("the month after the stop") << "Sep - 2012" << "5%" << "3%" << "$5,300";
    QTest::newRow("69 months at 2%") << "Jun - 2018" << "5%" << "3%" << "$5,910";
    QTest::newRow("equal rates") << "Jun - 2018" << "4%" << "4%" << "$5,300";
    QTest::newRow("typed, inflation above savings") << "Jun - 2018" << "3" << "5%" << "$4,691";
}

void TestEngineTotalTab::updateWithChosenMonth()
{
    QFETCH(QString, month);
    QFETCH(QString, savings);
    QFETCH(QString, inflation);
    QFETCH(QString, expected);
    FakeSinWindow w;
    Prepare(w, QStringLiteral("future only"));
    Refresh(w);
    // The update button is opened first so the test can see the computation close it again.
    Platform::SetEnabled(w.cmdCumulativeFutureDateTot, true);
    w.comCumulativeFutureDateTot->SetText(month);
    w.comInterestRateFutureDateTot->SetText(savings);
    w.comInflationRateFutureDateTot->SetText(inflation);

    ComputeFutureDateTotal(&w, w.Tab(true), w.Tab(false));

    QCOMPARE(w.txtCumulativeFutureDateTot->Text(), expected);
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), QStringLiteral("$5,300"));
    // FutureBeginManualDate is set to the future tab's last stop month, Aug 2012.
    QCOMPARE(w.FutureBeginManualDate, QStringLiteral("Aug - 2012"));
    QVERIFY(!Platform::Enabled(w.cmdCumulativeFutureDateTot));
    QVERIFY(ShownMessages().isEmpty());
}

void TestEngineTotalTab::typedInputIsRefused_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("savings");
    QTest::addColumn<QString>("inflation");
    QTest::addColumn<QString>("mentioned");
    // Each row must give exactly one message naming the bad input: the typed month, Jul 2012 being
    // before the list's first entry Aug 2012; for a month past the list, its last entry Jun 2117;
    // or the name of the rate box.
    QTest::newRow("not a month") << "Feb 2020" << "5%" << "3%" << "Feb 2020";
    QTest::newRow("before the list") << "Jul - 2012" << "5%" << "3%" << "Jul - 2012";
    QTest::newRow("after the list") << "Jan - 2300" << "5%" << "3%" << "Jun - 2117";
    QTest::newRow("year too large") << "Jan - 99999" << "5%" << "3%" << "Jan - 99999";
    QTest::newRow("savings rate no number") << "Jun - 2018" << "abc" << "3%" << "Future Savings Rate";
    QTest::newRow("inflation rate above 100") << "Jun - 2018" << "5%" << "150%" << "Future Inflation Rate";
    QTest::newRow("negative savings rate") << "Jun - 2018" << "-1%" << "3%" << "Future Savings Rate";
}

void TestEngineTotalTab::typedInputIsRefused()
{
    QFETCH(QString, month);
    QFETCH(QString, savings);
    QFETCH(QString, inflation);
    QFETCH(QString, mentioned);
    FakeSinWindow w;
    Prepare(w, QStringLiteral("future only"));
    Refresh(w);
    const QString before = w.txtCumulativeFutureDateTot->Text();
    w.comCumulativeFutureDateTot->SetText(month);
    w.comInterestRateFutureDateTot->SetText(savings);
    w.comInflationRateFutureDateTot->SetText(inflation);

    ComputeFutureDateTotal(&w, w.Tab(true), w.Tab(false));

    QCOMPARE(ShownMessages().size(), 1);
    QVERIFY2(ShownMessages().first().contains(mentioned), qPrintable(ShownMessages().first()));
    // On refusal the future-date total keeps its earlier figure, and the typed text is not
    // replaced.
    QCOMPARE(w.txtCumulativeFutureDateTot->Text(), before);
    QCOMPARE(w.comCumulativeFutureDateTot->Text(), month); // what the user typed stays
}

void TestEngineTotalTab::nonZeroTotalWithoutSwitchedOnPeriodIsNoData()
{
    FakeSinWindow w;
    Prepare(w, QStringLiteral("past only"));
    // A total left standing while no period counts any more.
    PeriodIncluded[1][w.Tab(false)] = false;
    Refresh(w);
    // That case reads as no data, "n/a", in both boxes; ComputeFutureDateTotal keeps "n/a" without
    // a message, while RefreshCombinedSinTotals writes "0".
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), QStringLiteral("n/a"));
    QCOMPARE(w.txtCumulativeFutureDateTot->Text(), QStringLiteral("n/a"));
    ComputeFutureDateTotal(&w, w.Tab(true), w.Tab(false));
    QCOMPARE(w.txtCumulativeFutureDateTot->Text(), QStringLiteral("n/a"));
    RefreshCombinedSinTotals(&w, w.Tab(true), w.Tab(false));
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), QStringLiteral("0"));
    QVERIFY(ShownMessages().isEmpty());
}

// The out-of-pocket and cumulative totals are worked out from the periods
// set; a tab's boxes are not read back.
void TestEngineTotalTab::figuresFromThePeriodsNotTheBoxes()
{
    FakeSinWindow w;
    Prepare(w, QStringLiteral("both tabs"));
    // The tab boxes are given wrong values first; the results below still match the "both tabs"
    // row, so they come from the stored periods.
    w.txtResultsTotalPast->SetText(QStringLiteral("$1"));
    w.txtCumulativeResultsPeriodPast[2]->SetText(QStringLiteral("$1"));
    w.txtResultsTotalFut->SetText(QStringLiteral("0"));
    Refresh(w);
    QCOMPARE(w.txtResultsTotalSummaryTot->Text(), QStringLiteral("$4,500"));
    QCOMPARE(w.txtCumulativeResultsTotalSummaryTot->Text(), QStringLiteral("$4,845"));
    QCOMPARE(w.txtCumulativeFutureDateTot->Text(), QStringLiteral("$5,273"));
    // The tab's figures on the TOTAL tab too.
    QCOMPARE(w.txtResultsTotalSummaryPast->Text(), QStringLiteral("$3,600"));
    // Box 6 shows past period 2's cumulative: 1,200 + 240 + 2,400 = 3,840.
    QCOMPARE(w.txtCumulativeResultsPeriodPast[6]->Text(), QStringLiteral("$3,840"));
    QCOMPARE(w.txtResultsTotalSummaryFut->Text(), QStringLiteral("$900"));
    QVERIFY(ShownMessages().isEmpty());
}

QTEST_MAIN(TestEngineTotalTab)
#include "tst_engine_totaltab.moc"

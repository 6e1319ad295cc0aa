// The combined-results window over the sin windows, with hand-set results.
#include <QtTest>

#include "ShellFixture.h"
#include "results/CombinedResults.h"

using namespace Platform;

// init starts the program fresh for every test and cleanup ends it, so each test begins from the
// start-up state. w is the smoking window that StartProgram loads and shows.
class TestCombinedResults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstOpeningShowsTheCurrencyZero();
    void pastOnly();
    void pastAndFuture();
    void noDataChoices_data();
    void noDataChoices();
    void bareCurrencyMarkCountsAsZero();
    void ticksLeaveRowsOutOfTheTotals();
    void twoSinsWithTicks();
    void exitHidesAndTheButtonRepopulates();

private:
    CombResWindow *Open();
    void SetPastResults();
    QStringList Row(int i);
    QStringList TotalsRow();
    SmokingWindow *w = nullptr;
};

void TestCombinedResults::init() { w = ShellFixture::StartProgram(); }
void TestCombinedResults::cleanup() { ShellFixture::EndProgram(); }

CombResWindow *TestCombinedResults::Open()
{
    // The window is opened as the user opens it, by clicking the smoking window's button. The
    // QVERIFY sits in a lambda because QVERIFY returns from the enclosing function on failure, and
    // this function must return a pointer.
    QTest::mouseClick(w->cmdCombinedResults, Qt::LeftButton);
    CombResWindow *c = frmCombRes();
    [&] { QVERIFY(c->isVisible()); }();
    return c;
}

// Past periods 1 and 2 set, period 3 switched off; nothing on the FUTURE tab.
void TestCombinedResults::SetPastResults()
{
    // Smoking's past out-of-pocket total is $1,200. Past periods 1 to 4 hold $1,250, $2,600,
    // $9,999 and "0", with period 3 disabled. Every future box is cleared and disabled. Index 0 of
    // the array is unused because periods count from 1.
    w->txtResultsTotalPast->SetText(QStringLiteral("$1,200"));
    w->txtResultsTotalFut->SetText(QString());
    const QString past[5] = {{}, QStringLiteral("$1,250"), QStringLiteral("$2,600"), QStringLiteral("$9,999"),
                             QStringLiteral("0")};
    for (int p = 1; p <= 4; ++p) {
        w->txtCumulativeResultsPeriodPast[p]->SetText(past[p]);
        SetEnabled(w->txtCumulativeResultsPeriodPast[p], p != 3);
        w->txtCumulativeResultsPeriodFut[p]->SetText(QString());
        SetEnabled(w->txtCumulativeResultsPeriodFut[p], false);
    }
}

// Reads one sin's row in this column order: past out-of-pocket, past cumulative, future
// out-of-pocket, future cumulative, combined out-of-pocket, combined cumulative.
QStringList TestCombinedResults::Row(int i)
{
    CombResWindow *c = frmCombRes();
    return {c->txtOopPastSins[i]->Text(), c->txtCumPastSins[i]->Text(), c->txtOopFutSins[i]->Text(),
            c->txtCumFutSins[i]->Text(),  c->txtOopSins[i]->Text(),     c->txtCumSins[i]->Text()};
}

// Reads the totals row in the same six-column order as Row.
QStringList TestCombinedResults::TotalsRow()
{
    CombResWindow *c = frmCombRes();
    return {c->txtOopPastSinsTotal->Text(), c->txtCumPastSinsTotal->Text(), c->txtOopFutSinsTotal->Text(),
            c->txtCumFutSinsTotal->Text(),  c->txtOopSinsTotal->Text(),     c->txtCumSinsTotal->Text()};
}

void TestCombinedResults::firstOpeningShowsTheCurrencyZero()
{
    CombResWindow *c = Open();
    QCOMPARE(c->windowTitle(), QStringLiteral("The \"Vexmoor\" Combined Results"));
    QCOMPARE(c->comDataRep->ListCount(), 3);
    QCOMPARE(c->comDataRep->List(0), QStringLiteral("NO DATA"));
    QCOMPARE(c->comDataRep->List(1), QStringLiteral("BLANK"));
    QCOMPARE(c->comDataRep->Text(), QStringLiteral("$0"));
    // Before any results exist, every row and every total shows the currency zero, the third
    // display choice, which is selected at first opening.
    const QStringList none(6, QStringLiteral("$0"));
    for (int i = 0; i < 12; ++i) {
        QVERIFY(c->chkWhichSins[i]->isChecked());
        QCOMPARE(Row(i), none);
    }
    QCOMPARE(TotalsRow(), none);
    QCOMPARE(c->chkWhichSins[8]->text(), QStringLiteral("Soliciting (Prostitutes)"));
}

void TestCombinedResults::pastOnly()
{
    SetPastResults();
    Open();
    // The last switched-on period's cumulative cost that is not "0" ends the chain.
    QCOMPARE(Row(0), (QStringList{"$1,200", "$2,600", "$0", "$0", "$1,200", "$2,600"}));
    // Only row 0 holds data, so the totals equal it. The cumulative $2,600 comes from period 2:
    // period 3 is switched off and period 4 holds "0".
    QCOMPARE(TotalsRow(), (QStringList{"$1,200", "$2,600", "$0", "$0", "$1,200", "$2,600"}));
    QCOMPARE(Row(1), QStringList(6, QStringLiteral("$0")));
}

void TestCombinedResults::pastAndFuture()
{
    SetPastResults();
    w->txtResultsTotalFut->SetText(QStringLiteral("$3,400"));
    w->txtCumulativeResultsPeriodFut[1]->SetText(QStringLiteral("$3,500"));
    w->txtCumulativeResultsPeriodFut[2]->SetText(QStringLiteral("$5,000"));
    for (int p = 1; p <= 2; ++p) {
        SetEnabled(w->txtCumulativeResultsPeriodFut[p], true);
        // The second index, 2, matches FutureSinTab(0) from the shared-state test. Setting and
        // including periods 1 and 2 there makes the future chain count.
        ZoS_General::PeriodSet[p][2] = true;
        ZoS_General::PeriodIncluded[p][2] = true;
    }
    CombResWindow *c = Open();
    c->comDataRep->SetListIndex(0);   // the user picks "NO DATA"

    // Out of pocket adds up; the combined cumulative cost is the sin's own
    // summary over both tabs (here only the future chain counts for it), not
    // the sum of the two cumulative boxes.
    QCOMPARE(w->txtCumulativeResultsTotalSummaryTot->Text(), QStringLiteral("$5,000"));
    // Combined out of pocket is $1,200 + $3,400 = $4,600. Combined cumulative is the summary's
    // $5,000, not $2,600 + $5,000.
    QCOMPARE(Row(0), (QStringList{"$1,200", "$2,600", "$3,400", "$5,000", "$4,600", "$5,000"}));
    QCOMPARE(TotalsRow(), (QStringList{"$1,200", "$2,600", "$3,400", "$5,000", "$4,600", "$5,000"}));
    QCOMPARE(Row(4), QStringList(6, QStringLiteral("NO DATA")));
}

// Each data row pairs a list index with the text expected wherever a sin has no data: 0 gives "NO
// DATA", 1 gives an empty string, 2 gives "$0".
void TestCombinedResults::noDataChoices_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("noData");
    QTest::newRow("NO DATA") << 0 << "NO DATA";
    QTest::newRow("BLANK") << 1 << "";
    QTest::newRow("currency zero") << 2 << "$0";
}

void TestCombinedResults::noDataChoices()
{
    QFETCH(int, choice);
    QFETCH(QString, noData);
    SetPastResults();
    CombResWindow *c = Open();
    // A different entry is selected first, so the second call is a real change of selection.
    // Choice 2 is already the opening selection, so it is preceded by 0; the others are preceded
    // by 2.
    c->comDataRep->SetListIndex(choice == 2 ? 0 : 2);
    c->comDataRep->SetListIndex(choice);
    QCOMPARE(Row(0), (QStringList{"$1,200", "$2,600", noData, noData, "$1,200", "$2,600"}));
    // Row 11, the last sin, has no results at all, so all six of its boxes show the chosen text.
    QCOMPARE(Row(11), QStringList(6, noData));
    QCOMPARE(TotalsRow(), (QStringList{"$1,200", "$2,600", noData, noData, "$1,200", "$2,600"}));
}

void TestCombinedResults::bareCurrencyMarkCountsAsZero()
{
    // Two periods that cost nothing: the combined amount is zero, which the
    // whole-unit pattern would write as a bare "$".
    w->txtResultsTotalPast->SetText(QStringLiteral("$0"));
    w->txtResultsTotalFut->SetText(QStringLiteral("$0"));
    CombResWindow *c = Open();
    c->comDataRep->SetListIndex(0);
    // The row's combined box keeps $0, while the totals built from that zero show "NO DATA" under
    // this choice.
    QCOMPARE(c->txtOopSins[0]->Text(), QStringLiteral("$0"));
    QCOMPARE(c->txtOopSinsTotal->Text(), QStringLiteral("NO DATA"));
    QCOMPARE(c->txtOopPastSinsTotal->Text(), QStringLiteral("NO DATA"));

    // A box that somehow holds only the currency mark adds nothing and breaks nothing.
    c->txtOopPastSins[0]->SetText(QStringLiteral("$"));
    // PopulateTotals is called directly, so the totals are recomputed from the edited box without
    // reopening the window.
    c->PopulateTotals();
    QCOMPARE(c->txtOopPastSinsTotal->Text(), QStringLiteral("NO DATA"));
}

void TestCombinedResults::ticksLeaveRowsOutOfTheTotals()
{
    SetPastResults();
    CombResWindow *c = Open();
    // Unticking row 0 removes the only sin with data. Every total falls to $0, and the row's six
    // boxes are disabled but keep their values.
    c->chkWhichSins[0]->click();
    QVERIFY(!c->chkWhichSins[0]->isChecked());
    QCOMPARE(TotalsRow(), QStringList(6, QStringLiteral("$0")));
    for (TextBox *box : {c->txtOopPastSins[0], c->txtCumPastSins[0], c->txtOopFutSins[0], c->txtCumFutSins[0],
                         c->txtOopSins[0], c->txtCumSins[0]})
        QVERIFY(!Enabled(box));
    QCOMPARE(Row(0), (QStringList{"$1,200", "$2,600", "$0", "$0", "$1,200", "$2,600"}));

    // Update keeps the tick as it is.
    QTest::mouseClick(c->cmdUpdate, Qt::LeftButton);
    QVERIFY(!c->chkWhichSins[0]->isChecked());
    QCOMPARE(TotalsRow(), QStringList(6, QStringLiteral("$0")));

    // Ticking the row again re-enables its boxes and brings its amounts back into the totals.
    c->chkWhichSins[0]->click();
    QVERIFY(Enabled(c->txtOopSins[0]));
    QCOMPARE(TotalsRow(), (QStringList{"$1,200", "$2,600", "$0", "$0", "$1,200", "$2,600"}));
}

namespace {
// A click on the tick box at the start of a row.
void Tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
} // namespace

// Smoking with past results, drinking with future results: each row shows
// its own sin, the totals add the ticked rows.
void TestCombinedResults::twoSinsWithTicks()
{
    SetPastResults();
    // Drinking (sin 1) gets only future results: $3,400 out of pocket, and periods 1 and 2
    // switched on with $3,500 and $5,000. Periods 3 and 4 hold "0" and are off, and the past boxes
    // are disabled.
    SinWindow *d = SinWindowFor(1);
    QVERIFY(d);
    d->txtResultsTotalPast->SetText(QString());
    d->txtResultsTotalFut->SetText(QStringLiteral("$3,400"));
    const QString fut[5] = {{}, QStringLiteral("$3,500"), QStringLiteral("$5,000"), QStringLiteral("0"),
                            QStringLiteral("0")};
    for (int p = 1; p <= 4; ++p) {
        d->txtCumulativeResultsPeriodFut[p]->SetText(fut[p]);
        SetEnabled(d->txtCumulativeResultsPeriodFut[p], p <= 2);
        SetEnabled(d->txtCumulativeResultsPeriodPast[p], false);
        ZoS_General::PeriodSet[p][4] = p <= 2;
        ZoS_General::PeriodIncluded[p][4] = true;
    }
    CombResWindow *c = Open();
    c->comDataRep->SetListIndex(0);   // "NO DATA"
    const QString N = QStringLiteral("NO DATA");
    QCOMPARE(Row(0), (QStringList{"$1,200", "$2,600", N, N, "$1,200", "$2,600"}));
    QCOMPARE(Row(1), (QStringList{N, N, "$3,400", "$5,000", "$3,400", "$5,000"}));
    QCOMPARE(Row(2), QStringList(6, N));
    // Totals add both ticked rows: out of pocket $1,200 + $3,400 = $4,600, and cumulative $2,600 +
    // $5,000 = $7,600.
    QCOMPARE(TotalsRow(), (QStringList{"$1,200", "$2,600", "$3,400", "$5,000", "$4,600", "$7,600"}));

    // Tick clicks near the box's left edge, as a user would. With smoking unticked, only drinking
    // counts, and it has no past data, so the past totals become "NO DATA".
    Tick(c->chkWhichSins[0]);
    QCOMPARE(TotalsRow(), (QStringList{N, N, "$3,400", "$5,000", "$3,400", "$5,000"}));
    QTest::mouseClick(c->cmdUpdate, Qt::LeftButton);
    QVERIFY(!c->chkWhichSins[0]->isChecked() && c->chkWhichSins[1]->isChecked());
    QCOMPARE(TotalsRow(), (QStringList{N, N, "$3,400", "$5,000", "$3,400", "$5,000"}));
    // With both rows that hold data unticked, no ticked row has data and all six totals show "NO
    // DATA".
    Tick(c->chkWhichSins[1]);
    QCOMPARE(TotalsRow(), QStringList(6, N));
    Tick(c->chkWhichSins[0]);
    QCOMPARE(TotalsRow(), (QStringList{"$1,200", "$2,600", N, N, "$1,200", "$2,600"}));
}

void TestCombinedResults::exitHidesAndTheButtonRepopulates()
{
    CombResWindow *c = Open();
    c->comDataRep->SetListIndex(1);
    // Exit only hides the window. Reopening returns the same object, which keeps the BLANK choice
    // and is repopulated from results set while it was hidden.
    QTest::mouseClick(c->cmdExit, Qt::LeftButton);
    QVERIFY(!c->isVisible());

    SetPastResults();
    QCOMPARE(Open(), c);
    QCOMPARE(c->comDataRep->Text(), QStringLiteral("BLANK"));
    QCOMPARE(Row(0), (QStringList{"$1,200", "$2,600", "", "", "$1,200", "$2,600"}));
}

QTEST_MAIN(TestCombinedResults)
#include "tst_combined_results.moc"

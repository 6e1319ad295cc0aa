// The whole program driven as a user drives it in one sitting: started with
// the smoking window, moving from sin to sin through the switch window,
// setting a past and a future period on each, ordering the summary reports
// on the TOTAL tab, coming back to earlier sins, and reading the combined
// results. The present month is March 2008 throughout.
#include <QRegularExpression>
#include <QtTest>

#include "../shell/ShellFixture.h"
#include "SinWindowDriver.h"
#include "platform/NumberParse.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "shared/Money.h"

using namespace ZoS_General;
using namespace SinWindowDriver;

namespace {

QStringList g_messages;
void CaptureMessage(const QString &prompt, const QString &) { g_messages << prompt; }

struct SinCase {
    int sin;
    const char *resultsWord;   // "<word> Results - ..." on the results windows
};

// One sin of every family, in the order the user visits them.
const SinCase kSession[] = {
    {0, "Smoke"},   {1, "Drink"}, {8, "Solicite"},  {3, "Coffee"},    {4, "Water"},
    {2, "Gamble"},  {5, "Jail"},  {10, "Internet"}, {11, "Shopping "}, {6, "Drug"},
    {7, "Sloth"},   {9, "Tobacco"},
};

// Past period 1 Jan .. Mar 2008 (the present month), future period 1 Apr 2008.
const int kPastMonths = 3;
const int kFutureMonths = 1;

// The ten report buttons of a window, the document ones first.
QList<QPushButton *> ReportButtons(SinWindow *w, bool document)
{
    if (document)
        return {w->cmdAdvResultsDocPast, w->cmdAdvResultsDocFut, w->cmdAdvResultsDocSummaryPast,
                w->cmdAdvResultsDocSummaryFut, w->cmdAdvResultsDocSummaryTot};
    return {w->cmdAdvResultsSpdPast, w->cmdAdvResultsSpdFut, w->cmdAdvResultsSpdSummaryPast,
            w->cmdAdvResultsSpdSummaryFut, w->cmdAdvResultsSpdSummaryTot};
}

// "ddddd|sssss": which report buttons are on, as the user sees them.
QString ButtonState(SinWindow *w)
{
    QString s;
    for (bool document : {true, false}) {
        for (QPushButton *b : ReportButtons(w, document))
            s += Platform::Enabled(b) ? u'+' : u'-';
        if (document)
            s += u'|';
    }
    return s;
}

// What the user sees of a sin's inputs and results.
QStringList Snapshot(SinWindow *w)
{
    return {w->comStartPast->Text(),
            w->comStopPast->Text(),
            w->comStartFut->Text(),
            w->comStopFut->Text(),
            w->txtResultsPeriodPast[1]->Text(),
            w->txtCumulativeResultsPeriodPast[1]->Text(),
            w->txtResultsTotalPast->Text(),
            w->txtResultsPeriodFut[1]->Text(),
            w->txtCumulativeResultsPeriodFut[1]->Text(),
            w->txtResultsTotalFut->Text(),
            w->txtCumulativeResultsTotalSummaryTot->Text()};
}

// Every list of a window as the user finds it: length, ends, entry shown.
QStringList Lists(SinWindow *w)
{
    QStringList lists;
    for (const Platform::ComboBox *c : w->findChildren<Platform::ComboBox *>())
        lists << c->objectName() + u' '
                     + (c->ListCount() == 0 ? QStringLiteral("empty") : ListSummary(c));
    lists.sort();
    return lists;
}

// Rows of a test table: one sin each, named by the sin.
void SinRows(std::initializer_list<int> sins)
{
    QTest::addColumn<int>("sin");
    for (int sin : sins)
        QTest::newRow(qPrintable(SinNames().at(sin))) << sin;
}

// The month rows of a tab-separated report: lines starting "<index> \t".
int MonthRows(const QString &report)
{
    static const QRegularExpression row(QStringLiteral("(^|\\n)\\d+ \\t"));
    return int(report.count(row));
}

double Amount(const QString &text)
{
    bool ok = false;
    const double v = Platform::ToNumber(StripEuroSign(text), &ok);
    return ok ? v : 0.0;
}

} // namespace

class TestProgramSession : public QObject, WindowUnderTest {
    Q_OBJECT

    SmokingWindow *smoking = nullptr;

    void Choose(const QString &combo, const QString &entry);
    void SetPeriods(const QString &pastStop = QStringLiteral("Mar - 2008"));
    void Reports(const SinCase &c, SinWindow *other);

private slots:
    void initTestCase() { StartTestRun(CaptureMessage); }
    void init()
    {
        g_messages.clear();
        QVERIFY(ShellFixture::StartProgramShown(smoking));
        window = smoking;
    }
    void cleanup()
    {
        DestroyAdvResultsWindows();
        ShellFixture::EndProgram();
    }

    void everySinInOneSitting();
    void reportLeftOpenAcrossASwitch();
    void totalTabWhileAReportIsOpen_data();
    void totalTabWhileAReportIsOpen();
    void periodSwitchedOffInCombinedResults_data();
    void periodSwitchedOffInCombinedResults();
    void switchToTheSinShown_data();
    void switchToTheSinShown();
    void combinedResultsFirst_data();
    void combinedResultsFirst();
    void euroBeforeAnyOtherSin_data();
    void euroBeforeAnyOtherSin();
    void exitFromAnySinEndsTheProgram_data();
    void exitFromAnySinEndsTheProgram();
};

// The user opens a list (it gets the focus and is rebuilt) and picks an entry.
void TestProgramSession::Choose(const QString &combo, const QString &entry)
{
    Platform::ComboBox *c = Combo(combo);
    c->setFocus(Qt::MouseFocusReason);
    QVERIFY(c->hasFocus());
    Pick(combo, entry);
}

// Past Jan .. Mar 2008 and future Apr 2008 with the window's own defaults;
// the month lists go by the year until the fine choice is made.
void TestProgramSession::SetPeriods(const QString &pastStop)
{
    ClickTab(0);
    Choose("comStartPast", "Mar - 2008");
    Choose("comStopPast", "Mar - 2008");
    Click("optFineDateStartPast");
    Choose("comStartPast", "Jan - 2008");
    Click("optFineDateStopPast");
    Choose("comStopPast", pastStop);
    Click("cmdSetPeriodParamsPast");
    ClickTab(1);
    Choose("comStartFut", "Apr - 2008");
    Choose("comStopFut", "Apr - 2008");
    Click("cmdSetPeriodParamsFut");
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(u'\n')));
}

// The TOTAL tab's two summary reports: the window's own caption, one row a
// month, this window's buttons of that style suspended until the results
// window's Exit, the other sin's buttons left as they were.
void TestProgramSession::Reports(const SinCase &c, SinWindow *other)
{
    SinWindow *w = window;
    const QString word = QString::fromLatin1(c.resultsWord);
    ClickTab(2);
    QCOMPARE(ButtonState(w), QStringLiteral("+++++|+++++"));
    const QString otherState = other ? ButtonState(other) : QString();

    Click(w->cmdAdvResultsDocSummaryTot);
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    QVERIFY(doc->isVisible());
    QCOMPARE(doc->windowTitle(), word + QStringLiteral(" Results - Document Style (Rich Text Format)"));
    QCOMPARE(MonthRows(doc->rtfAdvResultsDoc->Text()), kPastMonths + kFutureMonths);
    QCOMPARE(ButtonState(w), QStringLiteral("-----|+++++"));

    Click(w->cmdAdvResultsSpdSummaryTot);
    AdvResultsSpdWindow *spd = frmAdvResultsSpd();
    QVERIFY(spd->isVisible());
    QCOMPARE(spd->windowTitle(), word + QStringLiteral(" Results - SpreadSheet Style"));
    const Platform::Grid *grid = spd->fgdAdvResultsSpd;
    QCOMPARE(grid->Rows(), 1 + kPastMonths + kFutureMonths);
    // The last month's running totals are the TOTAL tab's.
    const int last = grid->Rows() - 1;
    QCOMPARE(grid->TextMatrix(last, grid->Cols() - 2).trimmed(), w->txtResultsTotalSummaryTot->Text());
    QCOMPARE(grid->TextMatrix(last, grid->Cols() - 1).trimmed(), w->txtCumulativeResultsTotalSummaryTot->Text());
    QCOMPARE(ButtonState(w), QStringLiteral("-----|-----"));
    if (other)
        QCOMPARE(ButtonState(other), otherState);

    Click(doc->cmdExit);
    QVERIFY(!doc->isVisible());
    QCOMPARE(ButtonState(w), QStringLiteral("+++++|-----"));
    Click(spd->cmdExit);
    QVERIFY(!spd->isVisible());
    QCOMPARE(ButtonState(w), QStringLiteral("+++++|+++++"));
    if (other)
        QCOMPARE(ButtonState(other), otherState);
}

void TestProgramSession::everySinInOneSitting()
{
    // Each sin on its own first, reached straight from the smoking window at
    // program start: its lists on arrival and its results.
    QStringList freshLists[12], freshResults[12];
    for (const SinCase &c : kSession) {
        if (c.sin != 0)
            OpenSin(smoking, c.sin);
        freshLists[c.sin] = Lists(window);
        SetPeriods();
        freshResults[c.sin] = Snapshot(window);
        cleanup();
        init();
    }

    // Then all of them in one sitting: nothing of one sin shows in another.
    QStringList totalTab[12];   // what each TOTAL tab showed
    SinWindow *previous = nullptr;
    for (const SinCase &c : kSession) {
        const QByteArray sinName = SinNames().at(c.sin).toLatin1();
        qInfo("%s", sinName.constData());
        if (previous)
            OpenSin(previous, c.sin);
        SinWindow *w = window;
        QCOMPARE(w, SinWindowFor(c.sin));
        for (int k = 0; k < 12; ++k)
            QCOMPARE(SinWindowExists(k) && SinWindowFor(k)->isVisible(), k == c.sin);
        QCOMPARE(CurrentSinName, SinNames().at(c.sin));
        QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
        QCOMPARE(Lists(w), freshLists[c.sin]);
        if (previous)   // the currency bar gone, every window the same height
            QCOMPARE(Platform::Height(w), 10500);

        SetPeriods();
        QCOMPARE(Snapshot(w), freshResults[c.sin]);
        if (QTest::currentTestFailed())
            return;
        Reports(c, previous);
        if (QTest::currentTestFailed())
            return;
        totalTab[c.sin] = {w->txtResultsTotalSummaryTot->Text(), w->txtCumulativeResultsTotalSummaryTot->Text()};

        // To the sin before and back: inputs and results kept, the PAST tab shown.
        if (previous) {
            const QStringList mine = Snapshot(w) + Lists(w);
            const QStringList theirs = Snapshot(previous) + Lists(previous);
            const int previousSin = previous->SinIndex();
            OpenSin(w, previousSin);
            QCOMPARE(window->SSTab_PastFutureSwitch->Tab(), 0);
            QCOMPARE(Snapshot(previous) + Lists(previous), theirs);
            QCOMPARE(ButtonState(previous), QStringLiteral("+++++|+++++"));
            QCOMPARE(Platform::Height(previous), 10500);
            OpenSin(previous, c.sin);
            QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
            QCOMPARE(Snapshot(w) + Lists(w), mine);
            QCOMPARE(ButtonState(w), QStringLiteral("+++++|+++++"));
        }
        previous = w;
    }

    // Worked out by hand: drinking's future month Apr 2008, 6 drinks a day at
    // $3.00 rising 10% a year: 3.00 x (1 + 0.10 / 12) = 3.025 a drink,
    // x 6 x 30.42 = 552.12; saved at 5% - 3%: x (1 + 0.02 / 12) = 553.04.
    QCOMPARE(SinWindowFor(1)->txtResultsTotalFut->Text(), QStringLiteral("$552"));
    QCOMPARE(SinWindowFor(1)->txtCumulativeResultsPeriodFut[1]->Text(), QStringLiteral("$553"));

    // Every sin's row repeats its window's boxes; the totals add the ticked rows.
    QTest::mouseClick(window->cmdCombinedResults, Qt::LeftButton);
    CombResWindow *comb = frmCombRes();
    QVERIFY(comb->isVisible());
    for (const SinCase &c : kSession) {
        SinWindow *w = SinWindowFor(c.sin);
        const QStringList row = {comb->txtOopPastSins[c.sin]->Text(), comb->txtCumPastSins[c.sin]->Text(),
                                 comb->txtOopFutSins[c.sin]->Text(),  comb->txtCumFutSins[c.sin]->Text(),
                                 comb->txtCumSins[c.sin]->Text()};
        const QStringList boxes = {w->txtResultsTotalPast->Text(), w->txtCumulativeResultsPeriodPast[1]->Text(),
                                   w->txtResultsTotalFut->Text(), w->txtCumulativeResultsPeriodFut[1]->Text(),
                                   w->txtCumulativeResultsTotalSummaryTot->Text()};
        QCOMPARE(row, boxes);
        QCOMPARE((QStringList{comb->txtOopSins[c.sin]->Text(), comb->txtCumSins[c.sin]->Text()}), totalTab[c.sin]);
        QCOMPARE(Amount(comb->txtOopSins[c.sin]->Text()),
                 Amount(w->txtResultsTotalPast->Text()) + Amount(w->txtResultsTotalFut->Text()));
        QCOMPARE(Amount(comb->txtOopSins[c.sin]->Text()), Amount(w->txtResultsTotalSummaryTot->Text()));
    }
    auto checkTotals = [comb] {
        const std::array<CombResWindow::Column *, 6> columns = {&comb->txtOopPastSins, &comb->txtCumPastSins,
                                                                &comb->txtOopFutSins,  &comb->txtCumFutSins,
                                                                &comb->txtOopSins,     &comb->txtCumSins};
        const Platform::TextBox *totals[6] = {comb->txtOopPastSinsTotal, comb->txtCumPastSinsTotal,
                                              comb->txtOopFutSinsTotal,  comb->txtCumFutSinsTotal,
                                              comb->txtOopSinsTotal,     comb->txtCumSinsTotal};
        for (int col = 0; col < 6; ++col) {
            double sum = 0;
            for (int i = 0; i < 12; ++i)
                if (comb->chkWhichSins[i]->isChecked())
                    sum += Amount((*columns[col])[i]->Text());
            QCOMPARE(Amount(totals[col]->Text()), sum);
        }
    };
    checkTotals();
    for (int sin : {1, 5, 11})
        QTest::mouseClick(comb->chkWhichSins[sin], Qt::LeftButton, {}, QPoint(8, comb->chkWhichSins[sin]->height() / 2));
    QVERIFY(!comb->chkWhichSins[5]->isChecked());
    checkTotals();
}

// A report still open when the user moves on: its Exit gives back the
// buttons of the sin that ordered it, whichever sin is shown by then; the
// sin shown keeps its own.
void TestProgramSession::reportLeftOpenAcrossASwitch()
{
    SetPeriods();
    ClickTab(0);
    Click(smoking->cmdAdvResultsDocPast);
    QCOMPARE(ButtonState(smoking), QStringLiteral("-----|+++++"));
    OpenSin(smoking, 3);
    SetPeriods();
    Click(window->cmdAdvResultsSpdFut);
    QCOMPARE(frmAdvResultsSpd()->windowTitle(), QStringLiteral("Coffee Results - SpreadSheet Style"));
    QCOMPARE(ButtonState(window), QStringLiteral("+++++|-----"));

    // The document window still shows the smoking report, and its other
    // style is the smoking report too.
    AdvResultsDocWindow *doc = frmAdvResultsDoc();
    QVERIFY(doc->isVisible());
    QCOMPARE(doc->windowTitle(), QStringLiteral("Smoke Results - Document Style (Rich Text Format)"));
    QCOMPARE(MonthRows(doc->rtfAdvResultsDoc->Text()), kPastMonths);
    QTest::mouseClick(doc->Opt_Doc, Qt::LeftButton, {}, QPoint(8, doc->Opt_Doc->height() / 2));
    QVERIFY(doc->Opt_Doc->Value());
    QCOMPARE(doc->windowTitle(), QStringLiteral("Smoke Results - Document Style (Rich Text Format)"));
    QCOMPARE(doc->rtfAdvResultsDoc->Text().count(QStringLiteral(": Smoking Results for the Beginning to End of ")),
             kPastMonths);
    QTest::mouseClick(doc->Opt_Csv, Qt::LeftButton, {}, QPoint(8, doc->Opt_Csv->height() / 2));
    Click(frmAdvResultsDoc()->cmdExit);
    QCOMPARE(ButtonState(window), QStringLiteral("+++++|-----"));
    Click(frmAdvResultsSpd()->cmdExit);
    QCOMPARE(ButtonState(window), QStringLiteral("+++++|+++++"));
    // Back on the smoking window its document buttons are there again.
    SinWindow *coffee = window;
    OpenSin(coffee, 0);
    QCOMPARE(ButtonState(smoking), QStringLiteral("+++++|+++++"));
    QCOMPARE(ButtonState(coffee), QStringLiteral("+++++|+++++"));

    // A coffee report in the document window the smoking report still holds:
    // the smoking buttons come back, the coffee ones wait for Exit.
    Click(smoking->cmdAdvResultsDocPast);
    OpenSin(smoking, 3);
    Click(coffee->cmdAdvResultsDocPast);
    QCOMPARE(frmAdvResultsDoc()->windowTitle(), QStringLiteral("Coffee Results - Document Style (Rich Text Format)"));
    QCOMPARE(ButtonState(smoking), QStringLiteral("+++++|+++++"));
    QCOMPARE(ButtonState(coffee), QStringLiteral("-----|+++++"));
    Click(frmAdvResultsDoc()->cmdExit);
    QCOMPARE(ButtonState(coffee), QStringLiteral("+++++|+++++"));
}

void TestProgramSession::totalTabWhileAReportIsOpen_data()
{
    QTest::addColumn<int>("sin");
    QTest::addColumn<bool>("document");
    QTest::newRow("smoking, document") << 0 << true;
    QTest::newRow("gambling, spreadsheet") << 2 << false;
    QTest::newRow("water, document") << 4 << true;
}

// A report of the PAST tab is open; the TOTAL tab offers its summary report
// again and the user takes it. After Exit every report button of that style
// is back, not only the summary one.
void TestProgramSession::totalTabWhileAReportIsOpen()
{
    QFETCH(int, sin);
    QFETCH(bool, document);
    if (sin != 0)
        OpenSin(smoking, sin);
    SetPeriods();
    ClickTab(0);
    Click(document ? window->cmdAdvResultsDocPast : window->cmdAdvResultsSpdPast);
    const QString held = document ? QStringLiteral("-----|+++++") : QStringLiteral("+++++|-----");
    QCOMPARE(ButtonState(window), held);
    ClickTab(2);
    QPushButton *total = document ? window->cmdAdvResultsDocSummaryTot : window->cmdAdvResultsSpdSummaryTot;
    if (Platform::Enabled(total))
        Click(total);
    QCOMPARE(ButtonState(window), held);
    QWidget *results = document ? static_cast<QWidget *>(frmAdvResultsDoc()) : frmAdvResultsSpd();
    QVERIFY(results->isVisible());
    Click(document ? frmAdvResultsDoc()->cmdExit : frmAdvResultsSpd()->cmdExit);
    QCOMPARE(ButtonState(window), QStringLiteral("+++++|+++++"));
}

void TestProgramSession::periodSwitchedOffInCombinedResults_data()
{
    SinRows({0, 1, 2, 3, 8, 10});
}

// Two past periods, the second switched off, and a future one: the combined
// row follows what the window shows, the TOTAL tab included.
void TestProgramSession::periodSwitchedOffInCombinedResults()
{
    QFETCH(int, sin);
    if (sin != 0)
        OpenSin(smoking, sin);
    SetPeriods(QStringLiteral("Feb - 2008"));
    ClickTab(0);
    Click("optTimePeriodPast(2)");
    QCOMPARE(window->comStartPast->Text(), QStringLiteral("Mar - 2008"));
    Click("cmdSetPeriodParamsPast");
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(u'\n')));
    SinWindow *w = window;
    QVERIFY(Platform::Enabled(w->txtResultsPeriodPast[2]));
    const QString bothOn = w->txtResultsTotalPast->Text();
    Click(w->rbnDisabledPeriodPast[2]);
    QVERIFY(w->txtResultsTotalPast->Text() != bothOn);
    ClickTab(2);
    const QStringList totalTab = {w->txtResultsTotalSummaryTot->Text(), w->txtCumulativeResultsTotalSummaryTot->Text()};
    // The summary report's last month ends on the same totals: Jan .. Apr 2008
    // with March switched off.
    Click(w->cmdAdvResultsSpdSummaryTot);
    const Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    QCOMPARE(grid->Rows(), 1 + 4);
    QCOMPARE((QStringList{grid->TextMatrix(4, grid->Cols() - 2).trimmed(), grid->TextMatrix(4, grid->Cols() - 1).trimmed()}),
             totalTab);
    Click(frmAdvResultsSpd()->cmdExit);
    ClickTab(0);

    QTest::mouseClick(w->cmdCombinedResults, Qt::LeftButton);
    CombResWindow *comb = frmCombRes();
    QCOMPARE(comb->txtOopPastSins[sin]->Text(), w->txtResultsTotalPast->Text());
    QCOMPARE(comb->txtCumPastSins[sin]->Text(), w->txtCumulativeResultsPeriodPast[1]->Text());
    QCOMPARE(comb->txtOopFutSins[sin]->Text(), w->txtResultsTotalFut->Text());
    QCOMPARE((QStringList{comb->txtOopSins[sin]->Text(), comb->txtCumSins[sin]->Text()}), totalTab);
    QCOMPARE(comb->txtOopSinsTotal->Text(), totalTab[0]);
}

void TestProgramSession::switchToTheSinShown_data()
{
    SinRows({0, 1, 3, 5});
}

// Choosing, in the switch window, the sin already shown keeps it shown, as
// it was, and the switch window goes.
void TestProgramSession::switchToTheSinShown()
{
    QFETCH(int, sin);
    OpenSin(smoking, sin);
    SetPeriods();
    const QStringList before = Snapshot(window) + Lists(window);
    for (int round = 0; round < 2; ++round) {
        OpenSin(window, sin);
        // once the window system has had its say
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(window), 5000);
        QVERIFY(!frmSwitchSins()->isVisible());
        QVERIFY(Platform::Enabled(window->cmdSwitchSins));
        QCOMPARE(Snapshot(window) + Lists(window), before);
    }
}

void TestProgramSession::combinedResultsFirst_data()
{
    SinRows({1, 3, 2, 8, 10});
}

// The combined results looked at before a sin is first visited: the sin's
// window still opens as on a first visit, and the open combined window's
// Update then picks its periods up.
void TestProgramSession::combinedResultsFirst()
{
    QFETCH(int, sin);
    OpenSin(smoking, sin);
    const QStringList fresh = Lists(window);
    cleanup();
    init();

    QTest::mouseClick(smoking->cmdCombinedResults, Qt::LeftButton);
    CombResWindow *comb = frmCombRes();
    QCOMPARE(comb->txtOopPastSins[sin]->Text(), QStringLiteral("$0"));
    OpenSin(smoking, sin);
    QCOMPARE(Lists(window), fresh);
    SetPeriods();
    QVERIFY(comb->isVisible());
    QTest::mouseClick(comb->cmdUpdate, Qt::LeftButton);
    QCOMPARE(comb->txtOopPastSins[sin]->Text(), window->txtResultsTotalPast->Text());
    QCOMPARE(comb->txtOopFutSins[sin]->Text(), window->txtResultsTotalFut->Text());
    QCOMPARE(comb->txtOopPastSinsTotal->Text(), window->txtResultsTotalPast->Text());
}

void TestProgramSession::euroBeforeAnyOtherSin_data()
{
    QTest::addColumn<int>("sin");
    QTest::addColumn<bool>("combinedFirst");
    QTest::newRow("drinking") << 1 << false;
    QTest::newRow("gambling") << 2 << false;
    QTest::newRow("coffee") << 3 << false;
    QTest::newRow("soliciting") << 8 << false;
    QTest::newRow("shopping") << 11 << false;
    // A window built before the switch and visited only after it (the combined
    // results no longer build windows, so the row builds it itself).
    QTest::newRow("drinking, combined results first") << 1 << true;
    QTest::newRow("water, combined results first") << 4 << true;
}

// The currency switch on the smoking window reaches a sin first visited
// later: its price lists and results in euros, none in dollars.
void TestProgramSession::euroBeforeAnyOtherSin()
{
    QFETCH(int, sin);
    QFETCH(bool, combinedFirst);
    const QChar euro(0x20AC);
    if (combinedFirst) {
        QTest::mouseClick(smoking->cmdCombinedResults, Qt::LeftButton);
        SinWindowFor(sin);
        QVERIFY(SinWindowExists(sin));
    }
    Click(smoking->cmdEuro);
    OpenSin(smoking, sin);
    bool anyEuro = false;
    for (const Platform::ComboBox *combo : window->findChildren<Platform::ComboBox *>()) {
        for (int i = 0; i < combo->ListCount(); ++i) {
            QVERIFY2(!combo->List(i).startsWith(u'$'), qPrintable(combo->objectName() + ": " + combo->List(i)));
            anyEuro = anyEuro || combo->List(i).startsWith(euro);
        }
    }
    QVERIFY(anyEuro);
    SetPeriods();
    for (const Platform::TextBox *box : {window->txtResultsTotalPast, window->txtCumulativeResultsPeriodPast[1],
                                         window->txtResultsTotalFut, window->txtCumulativeResultsPeriodFut[1]})
        QVERIFY2(box->Text().startsWith(euro), qPrintable(box->objectName() + ": " + box->Text()));
    ClickTab(2);
    QVERIFY(window->txtResultsTotalSummaryTot->Text().startsWith(euro));
    Click(window->cmdAdvResultsSpdSummaryTot);
    const Platform::Grid *grid = frmAdvResultsSpd()->fgdAdvResultsSpd;
    QVERIFY(grid->TextMatrix(1, grid->Cols() - 1).startsWith(euro));
    QTest::mouseClick(window->cmdCombinedResults, Qt::LeftButton);
    QVERIFY(frmCombRes()->txtOopPastSins[sin]->Text().startsWith(euro));
    QVERIFY(frmCombRes()->txtOopPastSinsTotal->Text().startsWith(euro));
}

void TestProgramSession::exitFromAnySinEndsTheProgram_data()
{
    SinRows({1, 3, 5, 10, 4, 8});
}

// Exit (or the close box) on a sin window other than smoking closes every
// window of the program, the open results windows included.
void TestProgramSession::exitFromAnySinEndsTheProgram()
{
    QFETCH(int, sin);
    OpenSin(smoking, sin);
    SetPeriods();
    Click(window->cmdAdvResultsDocPast);
    QTest::mouseClick(window->cmdCombinedResults, Qt::LeftButton);
    // Exit, or the close box for the sins of an even index.
    if (sin % 2)
        Click(window->cmdExit);
    else
        window->close();
    ShellFixture::FlushDeletes();
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
    for (int k = 0; k < 12; ++k)
        QVERIFY(!SinWindowExists(k));
    QVERIFY(!AdvResultsDocExists() && !CombResExists());
}

QTEST_MAIN(TestProgramSession)
#include "tst_program_session.moc"

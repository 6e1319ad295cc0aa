// Sin windows are built when their sin is first visited, never before: the
// program starts with one window, and switching balloon help, opening the
// combined results or switching sins builds no window the user has not asked for.
#include <QtTest>

#include "ShellFixture.h"
#include "engine/SinWindow.h"
#include "results/CombinedResults.h"
#include "shell/SwitchSins.h"

using namespace Platform;

class TestLazyWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void freshProgramHasOnlyTheFirstWindow();
    void balloonHelpSwitchBuildsNoWindow_data();
    void balloonHelpSwitchBuildsNoWindow();
    void combinedResultsOfUnvisitedSins_data();
    void combinedResultsOfUnvisitedSins();
    void switchingBuildsOnlyTheChosenWindow();
    void windowSwitchedAwayComesBackAsLeft();

private:
    static QList<int> BuiltWindows();
    SmokingWindow *w = nullptr;
};

namespace {
void ClickOption(OptionButton *opt) { QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(12, opt->height() / 2)); }

void SwitchTo(SinWindow *from, int sin)
{
    QTest::mouseClick(from->cmdSwitchSins, Qt::LeftButton);
    ClickOption(frmSwitchSins()->OptSwitchSins[sin]);
}
} // namespace

void TestLazyWindows::init() { w = ShellFixture::StartProgram(); }
void TestLazyWindows::cleanup() { ShellFixture::EndProgram(); }

QList<int> TestLazyWindows::BuiltWindows()
{
    QList<int> built;
    for (int k = 0; k < 12; ++k)
        if (SinWindowExists(k))
            built << k;
    return built;
}

void TestLazyWindows::freshProgramHasOnlyTheFirstWindow()
{
    QCOMPARE(BuiltWindows(), QList<int>{0});
    // Nothing but the smoking window is a sin window among the program's widgets.
    int sinWindows = 0;
    for (QWidget *t : QApplication::topLevelWidgets())
        sinWindows += qobject_cast<SinWindow *>(t) != nullptr;
    QCOMPARE(sinWindows, 1);
}

void TestLazyWindows::balloonHelpSwitchBuildsNoWindow_data()
{
    QTest::addColumn<int>("visitFirst");   // a sin visited before the switch, or -1
    QTest::newRow("smoking alone") << -1;
    QTest::newRow("drinking visited") << 1;
}

void TestLazyWindows::balloonHelpSwitchBuildsNoWindow()
{
    QFETCH(int, visitFirst);
    SinWindow *from = w;
    QList<int> built{0};
    if (visitFirst >= 0) {
        SwitchTo(w, visitFirst);
        from = SinWindowFor(visitFirst);
        QVERIFY(from->isVisible());
        built << visitFirst;
    }
    ClickOption(from->optToolTipDisable);
    QCOMPARE(BuiltWindows(), built);
    QVERIFY(w->optToolTipDisable->Value());
    QVERIFY(w->frmDailyPast->toolTip().isEmpty());

    // A sin first visited after the switch opens with the option as the
    // switch left every window: Disable chosen.
    SwitchTo(from, 2);
    SinWindow *gambling = SinWindowFor(2);
    QVERIFY(gambling->isVisible());
    QVERIFY(gambling->optToolTipDisable->Value());
    QVERIFY(!gambling->optToolTipEnable->Value());

    ClickOption(from->optToolTipEnable);
    QVERIFY(gambling->optToolTipEnable->Value());
    QVERIFY(w->optToolTipEnable->Value());
    QVERIFY(!w->frmDailyPast->toolTip().isEmpty());
    built << 2;
    QCOMPARE(BuiltWindows(), built);
}

void TestLazyWindows::combinedResultsOfUnvisitedSins_data()
{
    QTest::addColumn<int>("noData");   // position in the no-data list
    QTest::addColumn<QString>("shown");
    QTest::newRow("currency zero") << 2 << QStringLiteral("$0");
    QTest::newRow("NO DATA") << 0 << QStringLiteral("NO DATA");
    QTest::newRow("BLANK") << 1 << QString();
}

void TestLazyWindows::combinedResultsOfUnvisitedSins()
{
    QFETCH(int, noData);
    QFETCH(QString, shown);
    w->txtResultsTotalPast->SetText(QStringLiteral("$1,200"));
    w->txtCumulativeResultsPeriodPast[1]->SetText(QStringLiteral("$1,250"));
    SetEnabled(w->txtCumulativeResultsPeriodPast[1], true);

    QTest::mouseClick(w->cmdCombinedResults, Qt::LeftButton);
    CombResWindow *c = frmCombRes();
    QVERIFY(c->isVisible());
    c->comDataRep->SetListIndex(noData);
    QCOMPARE(BuiltWindows(), QList<int>{0});

    // Every sin never visited shows the no-data text in all six columns.
    for (int k = 1; k < 12; ++k) {
        const QStringList row = {c->txtOopPastSins[k]->Text(), c->txtCumPastSins[k]->Text(),
                                 c->txtOopFutSins[k]->Text(),  c->txtCumFutSins[k]->Text(),
                                 c->txtOopSins[k]->Text(),     c->txtCumSins[k]->Text()};
        QCOMPARE(row, QStringList(6, shown));
    }
    QCOMPARE(c->txtOopPastSins[0]->Text(), QStringLiteral("$1,200"));
    QCOMPARE(c->txtCumPastSins[0]->Text(), QStringLiteral("$1,250"));
    QCOMPARE(c->txtOopPastSinsTotal->Text(), QStringLiteral("$1,200"));
    QCOMPARE(c->txtCumPastSinsTotal->Text(), QStringLiteral("$1,250"));
}

void TestLazyWindows::switchingBuildsOnlyTheChosenWindow()
{
    SwitchTo(w, 5);
    QCOMPARE(BuiltWindows(), (QList<int>{0, 5}));
    SwitchTo(SinWindowFor(5), 0);
    QVERIFY(w->isVisible());
    QCOMPARE(BuiltWindows(), (QList<int>{0, 5}));
}

// A window switched away from gives its screen image back; shown again it
// stands where the user left it.
void TestLazyWindows::windowSwitchedAwayComesBackAsLeft()
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->move(40, 30);
    const QPoint place = w->geometry().topLeft();
    SwitchTo(w, 3);
    QVERIFY(!w->isVisible());
    QVERIFY(!w->testAttribute(Qt::WA_WState_Created));
    SwitchTo(SinWindowFor(3), 0);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->geometry().topLeft(), place);
    QCOMPARE(w->windowTitle(), QStringLiteral("The \"Quillane\""));
}

QTEST_MAIN(TestLazyWindows)
#include "tst_lazy_windows.moc"

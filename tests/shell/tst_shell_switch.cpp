// Moving between the sin windows through the switch window, and leaving the
// program.
#include <QtTest>

#include "../engine/FakeSinWindow.h"
#include "ShellFixture.h"
#include "results/AdvResultsDoc.h"
#include "results/AdvResultsWindows.h"
#include "results/CombinedResults.h"
#include "shell/InfoWindow.h"
#include "shell/SwitchSins.h"
#include "shell/ToolTipMod.h"

using namespace Platform;

namespace {
// Prompts of every message box raised, in order.
QStringList g_boxes;
void CaptureBox(const QString &prompt, const QString &) { g_boxes << prompt; }

// A sin window that notes what its first-visit set-up ran, in order.
class RecordingSin : public FakeSinWindow {
public:
    // Entries appended by the two overridden set-up methods, in the order they are called.
    QStringList Log;
    void LoadSinParametersPast() override
    {
        // Logs the tip count at this moment, so the test can tell whether tool-tips were set
        // before the past tab.
        Log << QStringLiteral("past, tips %1").arg(ToolTipMod::ToolTipCount);
    }
    void LoadSinParametersInitialFuture() override { Log << QStringLiteral("future"); }
};
} // namespace

class TestShellSwitch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void switchSinsOpensTheListAndDisablesTheButton();
    void listShowsTheTwelveSins();
    void choosingSmokingShowsItsPastTab();
    void exitAndCloseBoxBringTheButtonBack_data();
    void exitAndCloseBoxBringTheButtonBack();
    void firstVisitSetsUpOnce_data();
    void firstVisitSetsUpOnce();
    void exitClosesEveryWindow();
    void exitRightAfterStartCreatesNothing();
    void closingASinWindowEndsTheProgram();

private:
    SmokingWindow *w = nullptr;
};

void TestShellSwitch::init()
{
    g_boxes.clear();
    SetMsgBoxHook(CaptureBox);
    w = ShellFixture::StartProgram();
}

void TestShellSwitch::cleanup()
{
    // The program ends before the hook is removed, so any box raised while ending is still
    // captured.
    ShellFixture::EndProgram();
    SetMsgBoxHook(nullptr);
}

void TestShellSwitch::switchSinsOpensTheListAndDisablesTheButton()
{
    // Cleared first so the check at the end shows that the click itself marks sin 0 as visited.
    ZoS_General::SinVisited[0] = false;
    // Height taken before the click, for the comparison with the 750-twip drop.
    const int height = Height(w);
    QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);

    SwitchSinsWindow *s = frmSwitchSins();
    QVERIFY(s->isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral("Switch Sins"));
    QVERIFY(!Enabled(w->cmdSwitchSins));
    // No option is preselected when the list opens.
    for (OptionButton *opt : s->OptSwitchSins)
        QVERIFY(!opt->Value());
    QVERIFY(ZoS_General::SinVisited[0]);
    // The currency bar goes for good and the window is 750 twips lower.
    QVERIFY(!Visible(w->cmdEuro));
    QCOMPARE(Height(w), height - 750);
}

void TestShellSwitch::listShowsTheTwelveSins()
{
    QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);
    SwitchSinsWindow *s = frmSwitchSins();
    // Captions in option order: entry k belongs to option k.
    const QStringList captions = {"Smoking",          "Drinking",   "Gambling",     "Coffee",
                                  "Water",            "Jail Time",  "Drug Use",     "Sloth or Laziness",
                                  "Soliciting (Prostitute)", "Tobacco Products", "Online Subscriptions", "Shopping"};
    // Text colours as the window stores them (red in the low byte).
    const int colours[12] = {0x0000FF, 0xFF0000, 0x00FFFF, 0x000000, 0xFFFFFF, 0x808080,
                             0xFFFF00, 0x00FF00, 0xFF00FF, 0x800000, 0x800080, 0x000080};
    for (int k = 0; k < 12; ++k) {
        QCOMPARE(s->OptSwitchSins[k]->text(), captions[k]);
        QCOMPARE(s->OptSwitchSins[k]->ForeColor(), colours[k]);
        // Every sin has its window and can be chosen.
        QVERIFY(Enabled(s->OptSwitchSins[k]));
    }
    QVERIFY(Enabled(s->OptSwitchSins[0]));
}

void TestShellSwitch::choosingSmokingShowsItsPastTab()
{
    // The second tab is chosen first so the check below shows that choosing the sin brings the
    // window back to tab 0.
    w->SSTab_PastFutureSwitch->SetTab(1);
    QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);
    SwitchSinsWindow *s = frmSwitchSins();
    // A click on the option's caption.
    QTest::mouseClick(s->OptSwitchSins[0], Qt::LeftButton, {}, QPoint(12, s->OptSwitchSins[0]->height() / 2));

    // Choosing hides the list and leaves the chosen sin's window shown.
    QVERIFY(!s->isVisible());
    QVERIFY(w->isVisible());
    QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 0);
    QCOMPARE(ZoS_General::CurrentSinName, QStringLiteral("Smoking"));
    QCOMPARE(ZoS_General::CurrentSinTab, qint16(1));
    QCOMPARE(w->windowTitle(), QStringLiteral("The \"Quillane\""));
    QVERIFY(Enabled(w->cmdSwitchSins));
    QVERIFY(Visible(w->cmdSwitchSins));
    QVERIFY(!Visible(w->cmdHideAdvertisingPast));
    QVERIFY(!Visible(w->cmdHideAdvertisingFut));
    QVERIFY(Visible(w->cmdKelvorWebsite));
    // The frame and Exit of the list stay enabled, ready for the next time it opens.
    QVERIFY(Enabled(s->frameSwitchSins));
    QVERIFY(Enabled(s->cmdExit));

    // Opening the list again shows no sin chosen.
    QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);
    for (OptionButton *opt : s->OptSwitchSins)
        QVERIFY(!opt->Value());
}

void TestShellSwitch::exitAndCloseBoxBringTheButtonBack_data()
{
    // Both ways of dismissing the list are covered by the same checks.
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Exit") << false;
    QTest::newRow("close box") << true;
}

void TestShellSwitch::exitAndCloseBoxBringTheButtonBack()
{
    QFETCH(bool, closeBox);
    // Title taken before opening the list, to show that dismissing it changes nothing.
    const QString title = w->windowTitle();
    QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);
    SwitchSinsWindow *s = frmSwitchSins();
    QVERIFY(!Enabled(w->cmdSwitchSins));
    if (closeBox)
        s->close();
    else
        QTest::mouseClick(s->cmdExit, Qt::LeftButton);
    QVERIFY(!s->isVisible());
    QVERIFY(Enabled(w->cmdSwitchSins));
    // Nothing else changes: the smoking window stays as it was.
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(w->isVisible());
    // The dismissed list is hidden, not destroyed.
    QVERIFY(SwitchSinsExists());
}

void TestShellSwitch::firstVisitSetsUpOnce_data()
{
    QTest::addColumn<bool>("visited");
    QTest::addColumn<QString>("pastTotal");
    QTest::addColumn<QStringList>("expected");
    // A real first visit logs the past set-up after 101 tips are set, then the future set-up.
    const QStringList setUp = {QStringLiteral("past, tips 101"), QStringLiteral("future")};
    QTest::newRow("first visit") << false << QString() << setUp;
    // Already visited: SetUpOnFirstVisit runs neither set-up.
    QTest::newRow("left through Switch Sins before") << true << QString() << QStringList();
    // Not visited, but a past total is present: set-up is skipped as well.
    QTest::newRow("has results") << false << QStringLiteral("$1,200") << QStringList();
}

void TestShellSwitch::firstVisitSetsUpOnce()
{
    QFETCH(bool, visited);
    QFETCH(QString, pastTotal);
    QFETCH(QStringList, expected);
    RecordingSin sin;
    // Count reset so the logged count is the number of tips set by this call alone.
    ToolTipMod::ToolTipCount = 0;
    ZoS_General::SinVisited[3] = visited;
    sin.txtResultsTotalPast->SetText(pastTotal);
    // Future total left empty so the past total alone decides the third row.
    sin.txtResultsTotalFut->SetText(QString());

    SwitchSinsWindow::SetUpOnFirstVisit(3, &sin);
    // Tool-tips first, then the PAST tab, then the FUTURE tab.
    QCOMPARE(sin.Log, expected);
    // Slot 0 of column 3 points at the recording window's start frame exactly when the set-up ran.
    QCOMPARE(ToolTipMod::ToolTipHandles[0][3].Control.data() == sin.frmSetStartPast, !expected.isEmpty());
    // Column 3 is switched off and its first slot reset, because ToolTipHandles is shared by all
    // tests and the recording window ends with this function.
    ToolTipMod::DisableSinToolTips(3);
    ToolTipMod::ToolTipHandles[0][3] = ToolTipMod::ToolTipSlot();
}

void TestShellSwitch::exitClosesEveryWindow()
{
    // One window of each kind is opened; the document window is shown directly.
    QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);
    QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
    QTest::mouseClick(w->cmdCombinedResults, Qt::LeftButton);
    frmAdvResultsDoc()->show();
    QVERIFY(frmSwitchSins()->isVisible());
    QVERIFY(frmInfo()->isVisible());
    QVERIFY(frmCombRes()->isVisible());

    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    // Off the screen at once, destroyed once the click is over.
    QVERIFY(!w->isVisible());
    QVERIFY(!frmSwitchSins()->isVisible());
    QVERIFY(!frmInfo()->isVisible());
    QVERIFY(!frmCombRes()->isVisible());
    QVERIFY(!frmAdvResultsDoc()->isVisible());
    // The windows are deleted later, so the existence checks come only after FlushDeletes.
    ShellFixture::FlushDeletes();
    QVERIFY(!AdvResultsDocExists());
    QVERIFY(!SinWindowExists(0));
    QVERIFY(!SwitchSinsExists());
    QVERIFY(!InfoWindowExists());
    QVERIFY(!CombResExists());
    // Final sweep over every top-level widget, catching any window the named checks miss; the
    // failing widget's object name is printed.
    for (QWidget *t : QApplication::topLevelWidgets())
        QVERIFY2(!t->isVisible(), qPrintable(t->objectName()));
}

void TestShellSwitch::exitRightAfterStartCreatesNothing()
{
    // Exit before any other window was opened must not create one while closing them all; these
    // checks run before FlushDeletes.
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    QVERIFY(!SwitchSinsExists());
    QVERIFY(!InfoWindowExists());
    QVERIFY(!CombResExists());
    QVERIFY(!AdvResultsDocExists());
    QVERIFY(!AdvResultsSpdExists());
    ShellFixture::FlushDeletes();
    QVERIFY(!SinWindowExists(0));
    // Ending this way raises no box.
    QVERIFY(g_boxes.isEmpty());
}

void TestShellSwitch::closingASinWindowEndsTheProgram()
{
    QTest::mouseClick(w->cmdFaq, Qt::LeftButton);
    QVERIFY(frmInfo()->isVisible());
    // The sin window's close box ends the program like Exit, hiding the info window with it.
    w->close();
    QVERIFY(!frmInfo()->isVisible());
    ShellFixture::FlushDeletes();
    QVERIFY(!SinWindowExists(0));
    QVERIFY(!InfoWindowExists());
}

QTEST_MAIN(TestShellSwitch)
#include "tst_shell_switch.moc"

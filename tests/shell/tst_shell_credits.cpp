// The credit screen of the smoking window, on a fast clock.
#include <QtTest>

#include "ShellFixture.h"
#include "platform/Clock.h"
#include "shell/ZoS_Developer.h"

using namespace Platform;

namespace {
// Each question asked, as "title|prompt", in the order asked.
QStringList g_questions;
// What the hook answers: true stands for OK, false for Cancel; it is reset to true before each
// test.
bool g_answerOk = true;
bool AnswerBox(const QString &prompt, const QString &title)
{
    g_questions << title + QLatin1Char('|') + prompt;
    return g_answerOk;
}

// The exact prompt expected, compared character for character with its \r\n breaks.
const QString kPrompt = QStringLiteral(
    "Clicking OK will generate a sequence of events that will identify \r\n"
    "the writer/developer of this and other programs.  Please note that \r\n"
    "no harm will come to this program or your computer if you click OK \r\n"
    "and one one can restore the program to its original state by clicking \r\n"
    "the Retore Program Button or by exiting and restarting the program");
} // namespace

class TestShellCredits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void doubleClickUncoversTheButtonAndCancelChangesNothing();
    void creditsRunWithExitDisabled();
    void restoreBringsEverythingBack();
    void leavingInTheMiddleEndsCleanly();

private:
    void Uncover();
    void RunCredits();
    QList<QWidget *> TotalTabControls() const;
    SmokingWindow *w = nullptr;
};

void TestShellCredits::init()
{
    g_questions.clear();
    g_answerOk = true;
    SetMsgBoxOkCancelHook(AnswerBox);
    // A delay of 0 runs the credit sequence on a fast clock; cleanup sets it back to -1.
    ZoS_Developer::SetTestDelay(0);
    // A fixed today makes the default period dates known: past period 1 runs from Mar - 1998 to
    // Mar - 2008, as checked after a restore.
    SetToday(QDate(2008, 3, 15));
    w = ShellFixture::StartProgram();
}

void TestShellCredits::cleanup()
{
    SetMsgBoxOkCancelHook(nullptr);
    ShellFixture::EndProgram();
    // Reset only after EndProgram, once the program is gone.
    ZoS_Developer::SetTestDelay(-1);
    SetToday(QDate());
}

void TestShellCredits::Uncover()
{
    // The hidden button is uncovered by a double-click on the TOTAL tab's panel, so tab 2 must be
    // shown first.
    w->SSTab_PastFutureSwitch->SetTab(2);
    QTest::mouseDClick(w->SSPanel_BackColor[2], Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(Visible(w->cmdRevealDeveloper));
}

void TestShellCredits::RunCredits()
{
    Uncover();
    QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
    // Polls while the event loop runs the sequence, until the credits have finished.
    QTRY_VERIFY(!ZoS_Developer::CreditsRunning(w));
}

// Every control the screen hides and brings back, the tab control included.
QList<QWidget *> TestShellCredits::TotalTabControls() const
{
    QList<QWidget *> list = {w->SSTab_PastFutureSwitch, w->SSPanel_BackColor[2], w->frmSummaryPast,
                             w->frmSummaryfut, w->frmSummarytot, w->frmCumulativeResultsTotalFutureDateTot,
                             w->txtResultsTotalSummaryPast, w->Label1, w->Label2, w->Label4, w->Label6,
                             w->lblSummaryButtonsPast, w->cmdAdvResultsSpdSummaryFut, w->txtCumulativeFutureDateTot,
                             w->cmdCumulativeFutureDateTot, w->comCumulativeFutureDateTot};
    // lblTo 1 to 8, then period controls 5 to 8 and date labels 1 to 4, all hidden by the credits.
    for (int k = 1; k <= 8; ++k)
        list << w->lblTo[k];
    for (int k = 5; k <= 8; ++k)
        list << w->txtResultsPeriodPast[k] << w->txtCumulativeResultsPeriodFut[k] << w->lblResultsPeriodFut[k];
    for (int k = 1; k <= 4; ++k)
        list << w->lblFirstDatePast[k] << w->lblLastDateFut[k];
    return list;
}

void TestShellCredits::doubleClickUncoversTheButtonAndCancelChangesNothing()
{
    QVERIFY(!Visible(w->cmdRevealDeveloper));
    Uncover();
    QList<bool> before;
    for (QWidget *c : TotalTabControls())
        before << Visible(c);
    // Cancel is answered, so the question is asked once and nothing starts.
    g_answerOk = false;
    QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
    QCOMPARE(g_questions, QStringList{QStringLiteral("Program Writer/Developer Identification|") + kPrompt});
    QVERIFY(!ZoS_Developer::CreditsRunning(w));
    QVERIFY(Enabled(w->cmdExit));
    // A short wait lets any queued step run, so a sequence started by mistake would show in the
    // after list.
    QTest::qWait(20);
    QList<bool> after;
    for (QWidget *c : TotalTabControls())
        after << Visible(c);
    QCOMPARE(after, before);
    QVERIFY(Visible(w->SSTab_PastFutureSwitch));
    QVERIFY(ZoS_Developer::CreditText(w).isEmpty());
}

void TestShellCredits::creditsRunWithExitDisabled()
{
    w->SSTab_PastFutureSwitch->SetTab(0);
    Uncover();
    QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
    QVERIFY(ZoS_Developer::CreditsRunning(w));
    // Starting the credits switches to tab 2 even from tab 0.
    QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 2);
    // A second click while it runs does nothing.
    QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
    QCOMPARE(g_questions.size(), 1);
    // The window stays alive meanwhile; Exit stays off.
    bool exitOff = true;
    bool alive = true;
    // On each poll while the credits run, this notes whether Exit was ever enabled, clicks it and
    // notes whether the window still exists; the condition holds once the credits end, within 20
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (!ZoS_Developer::CreditsRunning(w))
                return true;
            exitOff = exitOff && !Enabled(w->cmdExit);
            QTest::mouseClick(w->cmdExit, Qt::LeftButton);
            alive = alive && SinWindowExists(0);
            return false;
        }(),
        20000);
    QVERIFY(exitOff);
    QVERIFY(alive);

    for (QWidget *c : TotalTabControls())
        QVERIFY2(!Visible(c), qPrintable(c->objectName()));
    QCOMPARE(ZoS_Developer::CreditText(w),
             QStringLiteral("The Writer and Developer Of\n\n"
                            "The Vexmoor Financial Calculator and\n"
                            "The Quillane Financial Calculator\n\n"
                            "Vexmoor Software\n\n"
                            "Independent Makers\n\n"
                            "of Money Tools\n\n"
                            "Thanks For Using Our Programs"));
    QVERIFY(Visible(w->cmdRestoreProgram));
    QVERIFY(Enabled(w->cmdExit));
    // The button row outside the tab control stays.
    for (QWidget *c : {static_cast<QWidget *>(w->cmdSwitchSins), static_cast<QWidget *>(w->cmdCombinedResults),
                       static_cast<QWidget *>(w->frmToolTipOnOff), static_cast<QWidget *>(w->cmdExit),
                       static_cast<QWidget *>(w->cmdHelp), static_cast<QWidget *>(w->cmdFaq)})
        QVERIFY(Visible(c));
}

void TestShellCredits::restoreBringsEverythingBack()
{
    // Although hidden now, it must be visible after the restore, because the loop below expects
    // every non-data control shown.
    SetVisible(w->frmSummaryfut, false);   // hidden before the credits
    // Past period 1 set with the defaults shown (Mar - 1998 to Mar - 2008); nothing on the FUTURE tab.
    QTest::mouseClick(w->cmdSetPeriodParamsPast, Qt::LeftButton);
    RunCredits();

    QTest::mouseClick(w->cmdRestoreProgram, Qt::LeftButton);
    QVERIFY(!Visible(w->cmdRestoreProgram));
    QVERIFY(ZoS_Developer::CreditText(w).isEmpty());
    bool exitOff = true;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // exitOff turns false if Exit was ever enabled while the restore sequence was running.
            exitOff = exitOff && (!ZoS_Developer::CreditsRunning(w) || !Enabled(w->cmdExit));
            return !ZoS_Developer::CreditsRunning(w);
        }(),
        20000);
    QVERIFY(exitOff);
    QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), 2);
    // Every control is back, and the TOTAL tab shows what the periods say:
    // the dates and boxes of past period 1, nothing of unset periods.
    const QList<QWidget *> followData = {w->txtResultsPeriodPast[5],   w->lblTo[1], w->lblFirstDatePast[1],
                                         w->txtResultsTotalSummaryPast};
    for (QWidget *c : TotalTabControls()) {
        // Data controls are picked out by their object-name prefixes; every other listed control
        // must be visible.
        const bool dataControl = c->objectName().startsWith(QStringLiteral("lblTo"))
                                 || c->objectName().startsWith(QStringLiteral("lblFirstDate"))
                                 || c->objectName().startsWith(QStringLiteral("lblLastDate"))
                                 || c->objectName().startsWith(QStringLiteral("txtResultsPeriod"))
                                 || c->objectName().startsWith(QStringLiteral("txtCumulativeResultsPeriod"))
                                 || c == w->txtResultsTotalSummaryPast;
        QVERIFY2(Visible(c) == (!dataControl || followData.contains(c)), qPrintable(c->objectName()));
    }
    QCOMPARE(w->lblFirstDatePast[1]->text(), QStringLiteral("Mar - 1998"));
    QCOMPARE(w->lblLastDatePast[1]->text(), QStringLiteral("Mar - 2008"));
    QVERIFY(Visible(w->lblLastDatePast[1]));
    QVERIFY(!Visible(w->lblTo[5]) && !Visible(w->lblFirstDateFut[1]));
    QCOMPARE(w->txtResultsPeriodPast[5]->Text(), QStringLiteral("$31,832"));
    QVERIFY(!Visible(w->cmdRevealDeveloper));
    QVERIFY(Enabled(w->cmdExit));

    // It can run again from the top of the window.
    RunCredits();
    QVERIFY(ZoS_Developer::CreditText(w).startsWith(QStringLiteral("The Writer and Developer Of\n")));
}

void TestShellCredits::leavingInTheMiddleEndsCleanly()
{
    ZoS_Developer::SetTestDelay(1);   // a few hundred pauses: long enough to leave in the middle
    Uncover();
    QTest::mouseClick(w->cmdRevealDeveloper, Qt::LeftButton);
    // Five milliseconds lets the sequence begin but not finish.
    QTest::qWait(5);
    QVERIFY(ZoS_Developer::CreditsRunning(w));
    w->close();   // the title bar's close box
    // Deletions queued by the close run here, so the window is gone by the next check.
    ShellFixture::FlushDeletes();
    QVERIFY(!SinWindowExists(0));
    QTest::qWait(20);   // no step is left to run on the window that went
}

QTEST_MAIN(TestShellCredits)
#include "tst_shell_credits.moc"

// Balloon help: the tips of a sin window and switching them off and on.
#include <QToolTip>
#include <QtTest>

#include "../engine/FakeSinWindow.h"
#include "ShellFixture.h"
#include "shell/ToolTipMod.h"

using namespace Platform;

class TestShellToolTips : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tipsOfTheSmokingWindow_data();
    void tipsOfTheSmokingWindow();
    void switchingOffAndOn();
    void ownColumnLeavesOtherSinsAlone();
    void balloonOpensUnderTheControl();
    void plainTipsInTheDesktopColours();

private:
    SmokingWindow *w = nullptr;
};

namespace {
// A click on an option's caption, as the user makes it.
void ClickOption(OptionButton *opt) { QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(12, opt->height() / 2)); }
} // namespace

// Each test starts a fresh program, so the tip table is rebuilt and column 0 belongs to the new
// smoking window.
void TestShellToolTips::init() { w = ShellFixture::StartProgram(); }
void TestShellToolTips::cleanup() { ShellFixture::EndProgram(); }

void TestShellToolTips::tipsOfTheSmokingWindow_data()
{
    // Slot is the row of ToolTipHandles; column 0 is read, the smoking window's column.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("lines");
    // Each line keeps its trailing space, so joined with newlines the text reads as the table
    // wrote it.
    QTest::newRow("start date frame") << 0 << "frmSetStartPast"
                                      << QStringList{"Set the Start Date for this Period. The Date must ",
                                                     "be set at least a month past the Stop Date of the ",
                                                     "previous Period. Manually changing the value may ",
                                                     "result in Error and Crash!!"};
    // The future stop frame carries the start text, as the table gives it.
    QTest::newRow("future stop frame") << 3 << "frmSetStopFut"
                                       << QStringList{"Set the Start Date for this Period. Manually ",
                                                      "changing the value may result in Error and Crash!!"};
    // Double spaces inside a line are kept as they stand.
    QTest::newRow("course stop future") << 11 << "optCourseDateStopFut"
                                        << QStringList{"Set the Date Resolution for the Date Stop Combo ",
                                                       "Box to the Left.  Course is for a 6 or 12 month Date ",
                                                       "Increments."};
    // Members of control arrays are matched by object names that carry the index in parentheses.
    QTest::newRow("future period 3") << 39 << "optTimePeriodFut(3)"
                                     << QStringList{"Click this Option to allow Setting to the Date ",
                                                    "Period to the Right.  Going back to an earlier ",
                                                    "time period and setting new parameters will delete ",
                                                    "later time periods"};
    QTest::newRow("TOTAL tab period 1") << 58 << "txtResultsPeriodPast(5)"
                                        << QStringList{"This result corresponds to the actual money ",
                                                       "you spent (out of your pocket!!) during ", "the period."};
    QTest::newRow("past total, third tip") << 89 << "txtResultsTotalPast"
                                           << QStringList{"This result is the total Out of Pocket Expense ",
                                                          "from all the set and enabled periods above."};
    // The longest tip in the rows: six lines, some without a trailing space.
    QTest::newRow("six lines") << 99 << "txtCumulativeResultsTotalSummaryTot"
                               << QStringList{"This result is the total Cumlative Cost ",
                                              "from all the set and enabled Past and",
                                              "Future Periods.  This value includes Inflation modified",
                                              "Interest incurred while imbibing in the sin,",
                                              "time between periods, and any time between ", "Past and Future"};
}

void TestShellToolTips::tipsOfTheSmokingWindow()
{
    QFETCH(int, slot);
    QFETCH(QString, control);
    QFETCH(QStringList, lines);
    // The smoking window set 101 tips at start.
    QCOMPARE(ToolTipMod::ToolTipCount, qint16(101));
    QWidget *ctl = ToolTipMod::ToolTipHandles[slot][0].Control;
    QVERIFY(ctl);
    QCOMPARE(ctl->objectName(), control);
    // The control belongs to the smoking window itself, not to another window.
    QCOMPARE(ctl->window(), static_cast<QWidget *>(w));
    // One line of the balloon per line of the text, nothing wrapped.
    QCOMPARE(ctl->toolTip(), lines.join(QLatin1Char('\n')));
    // toolTipDuration is in milliseconds, so each balloon stays up at least 10 seconds.
    QVERIFY(ctl->toolTipDuration() >= 10000);
}

void TestShellToolTips::switchingOffAndOn()
{
    // The control's own short tip is kept in a dynamic property, from which it comes back while
    // balloons are off.
    const QString fineTip = w->optFineDateStartPast->property("designToolTip").toString();
    QCOMPARE(fineTip, QStringLiteral("+/- 6 months of Combo Value if Allowed"));

    ClickOption(w->optToolTipDisable);
    QVERIFY(w->optToolTipDisable->Value());
    QVERIFY(!w->optToolTipEnable->Value());
    // With balloons off the balloon texts are cleared from the controls.
    QVERIFY(w->frmSetStopFut->toolTip().isEmpty());
    QVERIFY(w->txtResultsTotalPast->toolTip().isEmpty());
    // A control's own short tip stays when its balloon is off.
    QCOMPARE(w->optFineDateStartPast->toolTip(), fineTip);
    // Every slot from 0 to 99 of column 0 is marked inactive.
    for (int slot = 0; slot < 100; ++slot)
        QVERIFY(!ToolTipMod::ToolTipHandles[slot][0].Active);

    ClickOption(w->optToolTipEnable);
    QVERIFY(w->optToolTipEnable->Value());
    QVERIFY(!w->optToolTipDisable->Value());
    // Switching back on restores the balloon text exactly, lines joined by newlines.
    QCOMPARE(w->frmSetStopFut->toolTip(),
             QStringLiteral("Set the Start Date for this Period. Manually \n"
                            "changing the value may result in Error and Crash!!"));
    // While balloons are on, the option's balloon text takes the place of its short tip.
    QVERIFY(w->optFineDateStartPast->toolTip().startsWith(QStringLiteral("Set the Date Resolution")));
    for (int slot = 0; slot < 100; ++slot)
        QVERIFY(ToolTipMod::ToolTipHandles[slot][0].Active);
}

void TestShellToolTips::ownColumnLeavesOtherSinsAlone()
{
    // A second sin window whose tips go into column 7.
    FakeSinWindow other;
    ToolTipMod::SetToolTips(7, &other);
    QVERIFY(!other.cmdSwitchSins->toolTip().isEmpty());

    ToolTipMod::DisableSinToolTips(7);
    // Switching column 7 off clears only that window's tips; the smoking window's tips and options
    // are untouched.
    QVERIFY(other.cmdSwitchSins->toolTip().isEmpty());
    QVERIFY(!w->cmdSwitchSins->toolTip().isEmpty());
    QVERIFY(w->optToolTipEnable->Value());

    ToolTipMod::EnableSinToolTips(7);
    // Switched back on, the second window's tip equals the smoking window's tip on the same
    // control.
    QCOMPARE(other.cmdSwitchSins->toolTip(), w->cmdSwitchSins->toolTip());
    // Column 7 is reset in every row because the table is shared and outlives this window.
    for (auto &row : ToolTipMod::ToolTipHandles)
        row[7] = ToolTipMod::ToolTipSlot();
}

namespace {
// The balloon on the screen, or null.
QWidget *ShownBalloon()
{
    // QTipLabel is the class name Qt gives its tool-tip widget; only a visible one counts.
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->isVisible() && qstrcmp(t->metaObject()->className(), "QTipLabel") == 0)
            return t;
    return nullptr;
}

// The mouse resting on a control: the tool-tip request it gets.
void RestMouseOn(QWidget *ctl)
{
    // A point inside the control; the help event carries both local and global positions, as a
    // resting pointer would.
    const QPoint local(4, 4);
    QHelpEvent e(QEvent::ToolTip, local, ctl->mapToGlobal(local));
    // sendEvent delivers at once, so any balloon is up when the call returns.
    QApplication::sendEvent(ctl, &e);
}
} // namespace

void TestShellToolTips::balloonOpensUnderTheControl()
{
    // Window placed at the origin and exposed, so mapToGlobal gives real screen positions for the
    // balloon check.
    w->move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget *ctl = w->frmSetStartPast;
    RestMouseOn(ctl);
    QWidget *balloon = ShownBalloon();
    QVERIFY(balloon);
    QCOMPARE(QToolTip::text(), ctl->toolTip());
    // Centred under the control, whatever the pointer's place.
    const QPoint bottomCentre = ctl->mapToGlobal(QPoint(ctl->width() / 2, ctl->height()));
    QCOMPARE(balloon->frameGeometry().top(), bottomCentre.y());
    // One pixel of slack allows for the integer halving of odd widths.
    QVERIFY(qAbs(balloon->frameGeometry().center().x() - bottomCentre.x()) <= 1);
    // Hidden so the next check does not find this balloon still up.
    QToolTip::hideText();

    // Switched off, the control shows its own short tip where Qt puts it, or none.
    ClickOption(w->optToolTipDisable);
    RestMouseOn(w->frmSetStartPast);
    QVERIFY(!ShownBalloon() || QToolTip::text().isEmpty());
    QToolTip::hideText();
}

// A balloon shows white with dark-blue text; with balloon help off the
// control's own short tip is an ordinary tool-tip in the desktop's colours,
// also right after a balloon.
void TestShellToolTips::plainTipsInTheDesktopColours()
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Desktop palette taken before any balloon shows, as the reference for the plain tip.
    const QPalette desktop = QToolTip::palette();
    // The desktop's tip text must differ from the balloon's dark blue, or the colour checks could
    // not tell the two apart.
    QVERIFY(desktop.color(QPalette::ToolTipText) != QColor(0, 0, 150));
    RestMouseOn(w->optFineDateStartPast);
    QVERIFY(ShownBalloon());
    QCOMPARE(ShownBalloon()->palette().color(QPalette::ToolTipText), QColor(0, 0, 150));
    QCOMPARE(ShownBalloon()->palette().color(QPalette::ToolTipBase), QColor(255, 255, 255));

    ClickOption(w->optToolTipDisable);
    RestMouseOn(w->optFineDateStartPast);
    // The same tip widget now shows the short tip.
    QWidget *tip = ShownBalloon();
    QVERIFY(tip);
    QCOMPARE(QToolTip::text(), QStringLiteral("+/- 6 months of Combo Value if Allowed"));
    QCOMPARE(tip->palette().color(QPalette::ToolTipText), desktop.color(QPalette::ToolTipText));
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), desktop.color(QPalette::ToolTipBase));
    // Colouring the balloon left the shared QToolTip palette as the desktop set it.
    QCOMPARE(QToolTip::palette(), desktop);
    QToolTip::hideText();
}

QTEST_MAIN(TestShellToolTips)
#include "tst_shell_tooltips.moc"

// Working the windows from the keyboard: a button that has the focus is
// pressed with Enter (main or keypad) as well as with the space bar.
#include <QtTest>

#include "ShellFixture.h"
#include "shell/InfoWindow.h"
#include "shell/SwitchSins.h"

using namespace Platform;

namespace {
QStringList g_boxes;
// Records each prompt instead of showing a box, so a button press never waits for input.
void CaptureBox(const QString &prompt, const QString &) { g_boxes << prompt; }

// Which button a row presses; the data table stores it as an int column.
enum Case { SetPeriod, Help, SwitchSins, InfoExit, SwitchExit };
} // namespace

class TestKeyboardButtons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void focusedButtonTakesEnter_data();
    void focusedButtonTakesEnter();

private:
    SmokingWindow *w = nullptr;
};

void TestKeyboardButtons::init()
{
    g_boxes.clear();
    SetMsgBoxHook(CaptureBox);
    // Each row starts a new program, so a window opened by one row is not still open in the next.
    w = ShellFixture::StartProgram();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

void TestKeyboardButtons::cleanup()
{
    SetMsgBoxHook(nullptr);
    ShellFixture::EndProgram();
}

void TestKeyboardButtons::focusedButtonTakesEnter_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("key");
    // Each button is tried with the main Return key and with keypad Enter, giving ten rows.
    const QList<std::pair<int, const char *>> keys{{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "keypad Enter"}};
    for (const auto &[key, keyName] : keys) {
        QTest::addRow("Set Past Period 1 Parameters, %s", keyName) << int(SetPeriod) << key;
        QTest::addRow("Help, %s", keyName) << int(Help) << key;
        QTest::addRow("Switch Sins, %s", keyName) << int(SwitchSins) << key;
        QTest::addRow("information window Exit, %s", keyName) << int(InfoExit) << key;
        QTest::addRow("switch window Exit, %s", keyName) << int(SwitchExit) << key;
    }
}

void TestKeyboardButtons::focusedButtonTakesEnter()
{
    QFETCH(int, which);
    QFETCH(int, key);

    QPushButton *button = nullptr;
    QWidget *window = w;
    switch (which) {
    case SetPeriod: button = w->cmdSetPeriodParamsPast; break;
    case Help: button = w->cmdHelp; break;
    case SwitchSins: button = w->cmdSwitchSins; break;
    // The two Exit cases first open their window with a mouse click, so that window's Exit button
    // is shown.
    case InfoExit:
        QTest::mouseClick(w->cmdHelp, Qt::LeftButton);
        window = frmInfo();
        button = frmInfo()->cmdExit;
        break;
    case SwitchExit:
        QTest::mouseClick(w->cmdSwitchSins, Qt::LeftButton);
        window = frmSwitchSins();
        button = frmSwitchSins()->cmdExit;
        break;
    }
    QVERIFY(button && button->isEnabled() && window->isVisible());
    // The window must be active for setFocus to make the button the application's focus widget,
    // which the check below needs.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), button);

    // Keypad Enter is sent with KeypadModifier, as a real keypad press would be.
    QTest::keyClick(button, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    // Each case checks the effect of its own button: a result filled in, a window shown or a
    // window closed.
    switch (which) {
    case SetPeriod: QVERIFY(!w->txtResultsTotalPast->text().isEmpty()); break;
    case Help: QVERIFY(frmInfo()->isVisible()); break;
    case SwitchSins: QVERIFY(frmSwitchSins()->isVisible()); break;
    case InfoExit: QVERIFY(!frmInfo()->isVisible()); break;
    case SwitchExit: QVERIFY(!frmSwitchSins()->isVisible()); break;
    }
    QVERIFY2(g_boxes.isEmpty(), qPrintable(g_boxes.join(u'\n')));
}

QTEST_MAIN(TestKeyboardButtons)
#include "tst_keyboard_buttons.moc"

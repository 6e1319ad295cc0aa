#pragma once
// Driving a sin window as a user does, for the sin-window tests: finding a
// control by its name, clicking buttons and tabs, picking list entries and
// moving to another sin through the switch window.
#include <QtTest>

#include "engine/SinWindow.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Grid.h"
#include "shell/SinWindows.h"
#include "shell/SwitchSins.h"

namespace SinWindowDriver {

// The run's fixed present month (March 2008), program name and captured message boxes.
inline void StartTestRun(Platform::MsgBoxHook hook)
{
    QApplication::setApplicationName(QStringLiteral("The Vexmoor Financial Calculator"));
    Platform::SetToday(QDate(2008, 3, 15));
    Platform::SetMsgBoxHook(hook);
}

template <typename T = QWidget>
T *Control(QWidget *window, const QString &name)
{
    T *c = window->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

inline void Click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }
inline void Click(QWidget *window, const QString &name) { Click(Control<QAbstractButton>(window, name)); }

inline void ClickTab(SinWindow *w, int tab)
{
    QTabBar *bar = w->SSTab_PastFutureSwitch->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(w->SSTab_PastFutureSwitch->Tab(), tab);
}

// The user picks an entry of a drop-down list.
inline void Pick(QWidget *window, const QString &combo, const QString &entry)
{
    Platform::ComboBox *c = Control<Platform::ComboBox>(window, combo);
    const int i = c->findText(entry);
    QVERIFY2(i >= 0, qPrintable(combo + ": " + entry));
    c->setCurrentIndex(i);
}

// "40 entries 1 .. 300, shows 10": a list's length, first and last entries
// and the entry it shows.
inline QString ListSummary(const Platform::ComboBox *c)
{
    return QStringLiteral("%1 entries %2 .. %3, shows %4")
        .arg(c->ListCount())
        .arg(c->List(0), c->List(c->ListCount() - 1), c->Text());
}

// A grid row as the user reads it: its cells joined by "|".
inline QString GridRow(const Platform::Grid *grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->Cols(); ++c)
        cells << grid->TextMatrix(row, c);
    return cells.join(u'|');
}

// Switch Sins on the window shown, then the sin's option in the switch window.
inline void SwitchTo(SinWindow *from, int sinIndex)
{
    QTest::mouseClick(from->cmdSwitchSins, Qt::LeftButton);
    Platform::OptionButton *opt = frmSwitchSins()->OptSwitchSins[sinIndex];
    QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(12, opt->height() / 2));
}

// The driver's calls bound to the window a test drives.
struct WindowUnderTest {
    SinWindow *window = nullptr;

    Platform::ComboBox *Combo(const QString &name) { return Control<Platform::ComboBox>(window, name); }
    void Click(QAbstractButton *b) { SinWindowDriver::Click(b); }
    void Click(const QString &name) { SinWindowDriver::Click(window, name); }
    void ClickTab(int tab) { SinWindowDriver::ClickTab(window, tab); }
    void Pick(const QString &combo, const QString &entry) { SinWindowDriver::Pick(window, combo, entry); }

    // Switch Sins from the window shown to sin sinIndex, whose window is then
    // the one driven, shown and active.
    void OpenSin(SinWindow *from, int sinIndex)
    {
        SwitchTo(from, sinIndex);
        window = SinWindowFor(sinIndex);
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // The user opens a list (it gets the focus and is rebuilt) and picks an entry.
    void Choose(const QString &combo, const QString &entry)
    {
        Platform::ComboBox *c = Combo(combo);
        c->setFocus(Qt::MouseFocusReason);
        QVERIFY(c->hasFocus());
        SinWindowDriver::Pick(window, combo, entry);
    }

    // Past period 1 Jan .. Mar 2008 and future period 1 Apr 2008 with the
    // window's own defaults otherwise, so that the period captions carry their
    // dates and the result boxes their amounts.
    void SetPastAndFuturePeriods()
    {
        ClickTab(0);
        Choose("comStartPast", "Mar - 2008");
        Choose("comStopPast", "Mar - 2008");
        Click("optFineDateStartPast");
        Choose("comStartPast", "Jan - 2008");
        Click("cmdSetPeriodParamsPast");
        ClickTab(1);
        Choose("comStartFut", "Apr - 2008");
        Choose("comStopFut", "Apr - 2008");
        Click("cmdSetPeriodParamsFut");
    }

    // Period 1 of a tab set to one month, the present month on the PAST tab
    // and the next on the FUTURE tab, after the unit option (when named), the
    // count and the initial-and-final option (when asked) are chosen as a
    // user would. Returns the month.
    QString SetOneMonthPeriod(bool future, const QString &unitOption, const QString &countList, const QString &count,
                              bool initialFinal)
    {
        const QString S = future ? QStringLiteral("Fut") : QStringLiteral("Past");
        if (future)
            ClickTab(1);
        const QString month = future ? QStringLiteral("Apr - 2008") : QStringLiteral("Mar - 2008");
        Pick("comStart" + S, month);
        Pick("comStop" + S, month);
        if (!unitOption.isEmpty())
            Click(unitOption + S);
        Pick(countList + S, count);
        if (initialFinal)
            Click("OptCigInitialFinalCostIncrease" + S);
        Click("cmdSetPeriodParams" + S);
        return month;
    }
};

} // namespace SinWindowDriver

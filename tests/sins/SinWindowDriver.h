#pragma once
// Driving a sin window as a user does, for the sin-window tests: finding a
// control by its name, clicking buttons and tabs, picking list entries and
// moving to another sin through the switch window.
#include <QtTest>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "shell/SwitchSins.h"
#include "sins/smoking/SinWindow.h"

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

// Switch Sins on the window shown, then the sin's option in the switch window.
inline void SwitchTo(SinWindow *from, int sinIndex)
{
    QTest::mouseClick(from->cmdSwitchSins, Qt::LeftButton);
    Platform::OptionButton *opt = frmSwitchSins()->OptSwitchSins[sinIndex];
    QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(12, opt->height() / 2));
}

} // namespace SinWindowDriver

#pragma once
// Start-up and shut-down of the program for the shell tests: the smoking
// window loaded and shown as at program start, and everything gone again.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "shared/SharedState.h"
#include "shell/SinWindows.h"
#include "shell/UnloadAllForms.h"
#include "sins/smoking/SmokingWindow.h"

namespace ShellFixture {

inline SmokingWindow *StartProgram()
{
    ZoS_General::ResetSharedState();
    SmokingWindow *w = frmZoS1();
    w->Load();
    w->show();
    return w;
}

// The program started with its smoking window shown and active, as the user
// finds it; false when the window is never shown or never gets active.
inline bool StartProgramShown(SmokingWindow *&w)
{
    w = StartProgram();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Lets the windows an Exit closed actually go.
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline void EndProgram()
{
    ZoS_General::UnloadAllForms();
    FlushDeletes();
    ZoS_General::ResetSharedState();
}

} // namespace ShellFixture

#pragma once
// Start-up and shut-down of the program for the shell tests: the smoking
// window loaded and shown as at program start, and everything gone again.
#include <QCoreApplication>
#include <QEvent>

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

// Lets the windows an Exit closed actually go.
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline void EndProgram()
{
    ZoS_General::UnloadAllForms();
    FlushDeletes();
    ZoS_General::ResetSharedState();
}

} // namespace ShellFixture

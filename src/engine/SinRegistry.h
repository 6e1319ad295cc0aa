#pragma once
// The sin windows that exist, one per SinIndex (0 .. SinCount - 1). The shell
// makes them (shell/SinWindows.h) and keeps each here, so that every folder
// finds a sin's window without knowing the window classes.
#include <QString>

class SinWindow;

// The window of a sin if it has been made, else null; never makes one.
// Loops over all sins use this: a sin not yet visited has no window to visit.
SinWindow *ExistingSinWindow(int sinIndex);
// The existing window of a CurrentSinName value ("Smoking", ...), or null.
SinWindow *ExistingSinWindowByName(const QString &sinName);
// True once the window of that sin has been made.
bool SinWindowExists(int sinIndex);
// The maker's record of the window it made for a sin (kept until it goes).
void KeepSinWindow(int sinIndex, SinWindow *window);

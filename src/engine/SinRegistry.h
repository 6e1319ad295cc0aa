#pragma once
// The sins, one entry per SinIndex (0 .. SinCount - 1): what each sin is to
// the windows that list every sin, what makes each sin's window, and the sin
// windows that exist. The shell gives every entry its window's maker before
// it makes the first window (shell/SinWindows.h) and keeps each window here,
// so that every folder finds a sin's window without knowing the window
// classes. A further sin is one more entry here, its name in SinName, its
// maker and its window's design.
#include <QColor>
#include <QString>

#include "shared/SharedState.h"

// A sin's caption and text colour in a window that lists every sin.
struct SinCaption {
    const char *Text;
    QColor Colour;
};

// What a sin is beyond its window.
struct SinRecord {
    SinCaption Switch;        // the switch window's option
    SinCaption Combined;      // the combined results' row
    const char *GridHeader;   // the results grid's column titles ("|"-separated, alignment marks first)
};

// The entry of SinIndex 0 .. SinCount - 1.
const SinRecord &SinRecordOf(int sinIndex);

class SinWindow;

// Makes a sin's window, hidden.
using SinWindowMaker = SinWindow *(*)();
// The maker of a sin's window, or null while the shell has not given it.
SinWindowMaker SinWindowMakerOf(int sinIndex);
// The shell gives a sin's entry the maker of its window.
void SetSinWindowMaker(int sinIndex, SinWindowMaker make);

// The window of a sin if it has been made, else null; never makes one.
// Loops over all sins use this: a sin not yet visited has no window to visit.
SinWindow *ExistingSinWindow(int sinIndex);
// The existing window of a CurrentSinName value ("Smoking", ...), or null.
SinWindow *ExistingSinWindowByName(const QString &sinName);
// True once the window of that sin has been made.
bool SinWindowExists(int sinIndex);
// The maker's record of the window it made for a sin (kept until it goes).
void KeepSinWindow(int sinIndex, SinWindow *window);

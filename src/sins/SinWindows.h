#pragma once
// The twelve sin windows, one instance each, created on first use and reused.
#include <QString>

class SinWindow;
class SmokingWindow;
class DrinkingWindow;
class GamblingWindow;
class CoffeeingWindow;
class WateringWindow;
class JailingWindow;
class DruggingWindow;
class SolicitingWindow;
class SlothingWindow;
class TobaccoingWindow;
class InterringWindow;
class ShoppingWindow;

SmokingWindow *frmZoS1();
DrinkingWindow *frmZoD1();
GamblingWindow *frmZoG1();
CoffeeingWindow *frmZoC1();
WateringWindow *frmZoW1();
JailingWindow *frmZoJ1();
DruggingWindow *frmZoD2();
SolicitingWindow *frmZoP1();
SlothingWindow *frmZoS2();
TobaccoingWindow *frmZoT1();
InterringWindow *frmZoI1();
ShoppingWindow *frmZoS3();

// The window of a sin (SinIndex 0..11), created hidden on first use; null for
// a sin whose window this build does not have.
SinWindow *SinWindowFor(int sinIndex);
// The window named by a CurrentSinName value ("Smoking", ...), or null.
SinWindow *SinWindowByName(const QString &sinName);
// True once the window of that sin has been created.
bool SinWindowExists(int sinIndex);
// The window of a sin if it has been created, else null; never creates one.
// Loops over all sins use this: a sin not yet visited has no window to visit.
SinWindow *ExistingSinWindow(int sinIndex);
// True when this build has a window for that sin.
bool SinWindowAvailable(int sinIndex);
// Destroys every sin window (program end, and between tests).
void DestroyAllSinWindows();

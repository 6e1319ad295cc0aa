#pragma once
// The twelve sin windows, one instance each, made on first use and reused.
// The windows made are kept in the engine's registry (ExistingSinWindow, ...).
#include <QString>

#include "engine/SinRegistry.h"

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

// The window of a sin (SinIndex 0..11), made hidden on first use; null for an
// index outside that range.
SinWindow *SinWindowFor(int sinIndex);
// The window named by a CurrentSinName value ("Smoking", ...), or null.
SinWindow *SinWindowByName(const QString &sinName);
// Destroys every sin window (program end, and between tests).
void DestroyAllSinWindows();

#pragma once
// The credit screen of the smoking and internet-subscription windows: the
// TOTAL tab's contents go away piece by piece, the credit lines are typed
// onto the bare window, and "Restore Program" brings everything back.
// Every pause is a timer owned by the window, so the window stays alive
// while the screen runs and goes away cleanly with it.
#include <QString>

class SinWindow;

namespace ZoS_Developer {

// The credit screen on Form_ZoS. Exit is disabled until the typing is done;
// a second start while a sequence runs on that window does nothing.
void ShowDeveloperCredits(SinWindow *Form_ZoS);
// Wipes the credits and brings the TOTAL tab back, then refreshes it when it
// is the tab shown; Exit stays disabled until the restore is done.
void RestoreProgram(SinWindow *Form_ZoS);

// The steps of the screen, queued on the window's sequence.
void SetSinFormControlsVisible(SinWindow *Form_ZoS, bool Visible, int DelayMs);
void PrintDeveloperCredits(SinWindow *Form_ZoS);
void PrintTypedLine(SinWindow *Form_ZoS, const QString &Text, int DelayMs, int X, int LinesBefore,
                    int LinesAfter);

// True while a credit or restore sequence runs on the window.
bool CreditsRunning(SinWindow *Form_ZoS);
// The text typed onto the window, its lines joined by "\n" ("" when none).
QString CreditText(SinWindow *Form_ZoS);

// Handlers of the two credit buttons and the panel event that uncovers the
// hidden one (a double-click on the TOTAL tab's panel). For the windows that
// carry cmdRevealDeveloper and cmdRestoreProgram.
void WireCreditButtons(SinWindow *Form_ZoS);
// Where a window's load puts the two credit buttons, both hidden: "Restore
// Program" above Exit, as wide, 300 twips lower and 1500 twips higher; the
// credit button 60 x 60 twips, 400 twips in from the lower right corner of
// the TOTAL tab's panel.
void PlaceCreditButtons(SinWindow *Form_ZoS);

// Tests run the screen on a fast clock: every pause lasts Ms milliseconds
// (a negative value restores the real pace).
void SetTestDelay(int Ms);

} // namespace ZoS_Developer

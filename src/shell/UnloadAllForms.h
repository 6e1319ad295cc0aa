#pragma once
// Ending the program: every window goes, in a fixed order.
namespace ZoS_General {

// Closes the twelve sin windows, the switch window, the results windows, the
// combined-results window and the information window, and ends the program.
// Windows never created are left alone (none is created here).
void UnloadAllForms();

} // namespace ZoS_General

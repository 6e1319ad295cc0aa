#pragma once
class SinWindow;

namespace ZoS_General {

// Default size, button row and the PAST tab of a sin window, on every show.
void ArrangeSinFormOnShow(SinWindow *Form_ZoS);
// Size limits and the button row at the bottom edge, after every resize.
void ArrangeSinFormOnResize(SinWindow *Form_ZoS);

} // namespace ZoS_General

#pragma once
class QWidget;
class SinWindow;

namespace ZoS_General {

// Default size, button row and the PAST tab of a sin window, on every show.
void ArrangeSinFormOnShow(SinWindow *Form_ZoS);
// Size limits and the button row at the bottom edge, after every resize.
void ArrangeSinFormOnResize(SinWindow *Form_ZoS);

// The smallest captions of a sin window (the on/off ribbons, the summary
// report buttons, the price-mode options) are written at this size; no
// caption of a sin window is smaller.
constexpr double SmallCaptionPoints = 7;
void SetSmallCaptionFont(QWidget *control);

} // namespace ZoS_General

#pragma once
// What is painted behind a coloured text. The windows that list every sin
// write each sin in its own colour, some of them light (white, yellow, cyan,
// green); on the desktop's light grey those cannot be read. Such a text gets
// a dark ground of its own; every other text keeps the window's.
#include <QColor>

class QWidget;

namespace Platform {

// The contrast of two colours, from 1 (the same) to 21 (black on white): the
// ratio of their relative luminances, each plus 0.05.
double ContrastRatio(const QColor &a, const QColor &b);

// The least contrast a text keeps against the ground painted behind it.
constexpr double LeastTextContrast = 3.0;

// `usual` when a text in `text` colour reads on it, else the dark ground.
QColor GroundFor(const QColor &text, const QColor &usual);

// Gives a label-like control (option, check box) the ground its text colour
// needs: the control paints its own dark band where the usual ground, the
// window's, does not give the text enough contrast, and no band again once
// its text takes a colour that reads on the window's ground.
void GiveReadableGround(QWidget *control, const QColor &text);

} // namespace Platform

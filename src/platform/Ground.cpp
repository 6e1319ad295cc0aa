#include "platform/Ground.h"

#include <QPalette>
#include <QWidget>
#include <cmath>

namespace Platform {

namespace {

double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green()) + 0.0722 * Channel(rgb.blue());
}

// The dark ground under light-coloured texts.
QColor DarkGround() { return QColor(38, 38, 38); }

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor GroundFor(const QColor &text, const QColor &usual)
{
    return ContrastRatio(text, usual) >= LeastTextContrast ? usual : DarkGround();
}

void GiveReadableGround(QWidget *control, const QColor &text)
{
    // Behind the control lies its window's ground; the control fills its own
    // rectangle in its background role (Button, for options and check boxes).
    const QColor usual = control->palette().color(QPalette::Window);
    const QColor ground = GroundFor(text, usual);
    const bool band = ground != usual;
    if (!band && !control->autoFillBackground())
        return;
    // Without the band the control's background role takes the colour it
    // would have had from its window again.
    const QPalette inherited = control->parentWidget() ? control->parentWidget()->palette() : QPalette();
    QPalette p = control->palette();
    p.setColor(control->backgroundRole(), band ? ground : inherited.color(control->backgroundRole()));
    control->setPalette(p);
    control->setAutoFillBackground(band);
}

} // namespace Platform

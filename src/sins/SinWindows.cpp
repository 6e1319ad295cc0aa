#include "sins/SinWindows.h"

#include <array>
#include <functional>
#include <QPointer>

#include "shared/SharedState.h"
#include "sins/smoking/SmokingWindow.h"
#include "sins/unit_priced/DrinkingWindow.h"

namespace {

using Factory = std::function<SinWindow *()>;

// One entry per sin in SinIndex order; a sin without a window yet has none.
const std::array<Factory, 12> &Factories()
{
    static const std::array<Factory, 12> table = {
        [] { return static_cast<SinWindow *>(new SmokingWindow); },
        [] { return static_cast<SinWindow *>(new DrinkingWindow); },
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return table;
}

std::array<QPointer<SinWindow>, 12> &Instances()
{
    static std::array<QPointer<SinWindow>, 12> windows;
    return windows;
}

} // namespace

SinWindow *SinWindowFor(int sinIndex)
{
    if (sinIndex < 0 || sinIndex > 11 || !Factories()[sinIndex])
        return nullptr;
    QPointer<SinWindow> &w = Instances()[sinIndex];
    if (!w)
        w = Factories()[sinIndex]();
    return w;
}

SmokingWindow *frmZoS1() { return static_cast<SmokingWindow *>(SinWindowFor(0)); }
DrinkingWindow *frmZoD1() { return static_cast<DrinkingWindow *>(SinWindowFor(1)); }

SinWindow *SinWindowByName(const QString &sinName)
{
    for (int i = 0; i < 12; ++i)
        if (ZoS_General::SinNames().value(i) == sinName)
            return SinWindowFor(i);
    return nullptr;
}

bool SinWindowExists(int sinIndex)
{
    return sinIndex >= 0 && sinIndex < 12 && !Instances()[sinIndex].isNull();
}

bool SinWindowAvailable(int sinIndex)
{
    return sinIndex >= 0 && sinIndex < 12 && bool(Factories()[sinIndex]);
}

void DestroyAllSinWindows()
{
    for (auto &w : Instances())
        delete w.data();
}

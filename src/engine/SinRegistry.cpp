#include "engine/SinRegistry.h"

#include <array>

#include <QPointer>

#include "engine/SinWindow.h"
#include "shared/SharedState.h"

namespace {

std::array<QPointer<SinWindow>, ZoS_General::SinCount> &Instances()
{
    static std::array<QPointer<SinWindow>, ZoS_General::SinCount> windows;
    return windows;
}

bool ValidIndex(int sinIndex)
{
    return sinIndex >= 0 && sinIndex < ZoS_General::SinCount;
}

} // namespace

SinWindow *ExistingSinWindow(int sinIndex)
{
    return ValidIndex(sinIndex) ? Instances()[size_t(sinIndex)].data() : nullptr;
}

SinWindow *ExistingSinWindowByName(const QString &sinName)
{
    return ExistingSinWindow(ZoS_General::SinIndexOf(sinName));
}

bool SinWindowExists(int sinIndex)
{
    return ExistingSinWindow(sinIndex) != nullptr;
}

void KeepSinWindow(int sinIndex, SinWindow *window)
{
    if (ValidIndex(sinIndex))
        Instances()[size_t(sinIndex)] = window;
}

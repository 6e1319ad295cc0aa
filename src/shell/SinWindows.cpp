/*
 * Makes sin windows on demand by SinIndex and keeps them in the sin pattern module's registry.
 * SinWindowFor returns a kept window, or installs the shell services, fills in the makers when
 * needed, and then makes and keeps a new window. The typed frmZo accessors cast its result by
 * index, so their indices must match the maker order. DestroyAllSinWindows deletes every kept
 * window.
 */
#include "shell/SinWindows.h"

#include <array>

#include "shared/SharedState.h"
#include "shell/ShellServices.h"
#include "sins/daily_cost/DruggingWindow.h"
#include "sins/daily_cost/GamblingWindow.h"
#include "sins/daily_cost/InterringWindow.h"
#include "sins/daily_cost/JailingWindow.h"
#include "sins/daily_cost/ShoppingWindow.h"
#include "sins/daily_cost/SlothingWindow.h"
#include "sins/daily_cost/TobaccoingWindow.h"
#include "sins/net_cost/CoffeeingWindow.h"
#include "sins/net_cost/WateringWindow.h"
#include "sins/smoking/SmokingWindow.h"
#include "sins/unit_priced/DrinkingWindow.h"
#include "sins/unit_priced/SolicitingWindow.h"

namespace {

template <typename Window>
SinWindow *Make()
{
    return new Window;
}

// Every registry entry gets the maker of its sin's window, in SinIndex order.
void GiveSinWindowMakers()
{
    // This order must equal SinName's; each typed accessor below casts by index on that
    // assumption.
    const std::array<SinWindowMaker, ZoS_General::SinCount> makers = {
        &Make<SmokingWindow>,   &Make<DrinkingWindow>,  &Make<GamblingWindow>,   &Make<CoffeeingWindow>,
        &Make<WateringWindow>,  &Make<JailingWindow>,   &Make<DruggingWindow>,   &Make<SlothingWindow>,
        &Make<SolicitingWindow>, &Make<TobaccoingWindow>, &Make<InterringWindow>, &Make<ShoppingWindow>,
    };
    // One call gives all twelve entries their makers.
    for (int k = 0; k < ZoS_General::SinCount; ++k)
        SetSinWindowMaker(k, makers[size_t(k)]);
}

} // namespace

SinWindow *SinWindowFor(int sinIndex)
{
    // An index out of range returns null without touching the registry.
    if (sinIndex < 0 || sinIndex >= ZoS_General::SinCount)
        return nullptr;
    if (SinWindow *w = ExistingSinWindow(sinIndex))
        return w;
    // A sin window asks the shell for switching, help and the like.
    InstallShellServices();
    // Makers are filled only when this index has none yet.
    if (!SinWindowMakerOf(sinIndex))
        GiveSinWindowMakers();
    const SinWindowMaker make = SinWindowMakerOf(sinIndex);
    // Still null if the registry holds no maker after filling; no window is made then.
    if (!make)
        return nullptr;
    SinWindow *w = make();
    // Kept so that later calls return this same window instead of making another.
    KeepSinWindow(sinIndex, w);
    return w;
}

// static_cast does no check; it is right only because index 0 is made by Make<SmokingWindow>, and
// so on for each accessor.
SmokingWindow *frmZoS1() { return static_cast<SmokingWindow *>(SinWindowFor(0)); }
DrinkingWindow *frmZoD1() { return static_cast<DrinkingWindow *>(SinWindowFor(1)); }
GamblingWindow *frmZoG1() { return static_cast<GamblingWindow *>(SinWindowFor(2)); }
CoffeeingWindow *frmZoC1() { return static_cast<CoffeeingWindow *>(SinWindowFor(3)); }
WateringWindow *frmZoW1() { return static_cast<WateringWindow *>(SinWindowFor(4)); }
JailingWindow *frmZoJ1() { return static_cast<JailingWindow *>(SinWindowFor(5)); }
DruggingWindow *frmZoD2() { return static_cast<DruggingWindow *>(SinWindowFor(6)); }
SlothingWindow *frmZoS2() { return static_cast<SlothingWindow *>(SinWindowFor(7)); }
SolicitingWindow *frmZoP1() { return static_cast<SolicitingWindow *>(SinWindowFor(8)); }
TobaccoingWindow *frmZoT1() { return static_cast<TobaccoingWindow *>(SinWindowFor(9)); }
InterringWindow *frmZoI1() { return static_cast<InterringWindow *>(SinWindowFor(10)); }
ShoppingWindow *frmZoS3() { return static_cast<ShoppingWindow *>(SinWindowFor(11)); }

SinWindow *SinWindowByName(const QString &sinName)
{
    const int sinIndex = ZoS_General::SinIndexOf(sinName);
    // An unknown name gives null without making any window.
    return sinIndex >= 0 ? SinWindowFor(sinIndex) : nullptr;
}

void DestroyAllSinWindows()
{
    for (int k = 0; k < ZoS_General::SinCount; ++k)
        delete ExistingSinWindow(k);
}

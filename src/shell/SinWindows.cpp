#include "shell/SinWindows.h"

#include <array>
#include <functional>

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

using Factory = std::function<SinWindow *()>;

// One entry per sin in SinIndex order.
const std::array<Factory, ZoS_General::SinCount> &Factories()
{
    static const std::array<Factory, ZoS_General::SinCount> table = {
        [] { return static_cast<SinWindow *>(new SmokingWindow); },
        [] { return static_cast<SinWindow *>(new DrinkingWindow); },
        [] { return static_cast<SinWindow *>(new GamblingWindow); },
        [] { return static_cast<SinWindow *>(new CoffeeingWindow); },
        [] { return static_cast<SinWindow *>(new WateringWindow); },
        [] { return static_cast<SinWindow *>(new JailingWindow); },
        [] { return static_cast<SinWindow *>(new DruggingWindow); },
        [] { return static_cast<SinWindow *>(new SlothingWindow); },
        [] { return static_cast<SinWindow *>(new SolicitingWindow); },
        [] { return static_cast<SinWindow *>(new TobaccoingWindow); },
        [] { return static_cast<SinWindow *>(new InterringWindow); },
        [] { return static_cast<SinWindow *>(new ShoppingWindow); },
    };
    return table;
}

} // namespace

SinWindow *SinWindowFor(int sinIndex)
{
    if (sinIndex < 0 || sinIndex >= ZoS_General::SinCount || !Factories()[size_t(sinIndex)])
        return nullptr;
    if (SinWindow *w = ExistingSinWindow(sinIndex))
        return w;
    // A sin window asks the shell for switching, help and the like.
    InstallShellServices();
    SinWindow *w = Factories()[size_t(sinIndex)]();
    KeepSinWindow(sinIndex, w);
    return w;
}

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
    return sinIndex >= 0 ? SinWindowFor(sinIndex) : nullptr;
}

void DestroyAllSinWindows()
{
    for (int k = 0; k < ZoS_General::SinCount; ++k)
        delete ExistingSinWindow(k);
}

/*
 * Keeps one lazily created window per sin, using two parallel static tables indexed by sin:
 * factories and QPointer slots. SinWindowFor creates a window on first request and returns the
 * same one afterwards. Because the slots are QPointer, a destroyed window empties its slot, and
 * the next request builds a new window. The typed accessors cast SinWindowFor's result for a fixed
 * index. SinWindowExists, ExistingSinWindow and SinWindowAvailable never create a window.
 */
#include "sins/SinWindows.h"

#include <array>
#include <functional>
#include <QPointer>

#include "shared/SharedState.h"
#include "sins/smoking/SmokingWindow.h"
#include "sins/daily_cost/DruggingWindow.h"
#include "sins/daily_cost/GamblingWindow.h"
#include "sins/daily_cost/InterringWindow.h"
#include "sins/daily_cost/JailingWindow.h"
#include "sins/daily_cost/ShoppingWindow.h"
#include "sins/daily_cost/SlothingWindow.h"
#include "sins/daily_cost/TobaccoingWindow.h"
#include "sins/net_cost/CoffeeingWindow.h"
#include "sins/net_cost/WateringWindow.h"
#include "sins/unit_priced/DrinkingWindow.h"
#include "sins/unit_priced/SolicitingWindow.h"

namespace {

using Factory = std::function<SinWindow *()>;

// One entry per sin in SinIndex order; a sin without a window yet has none.
const std::array<Factory, 12> &Factories()
{
    // Entry i must build the class that the typed accessor for index i casts to, and the order
    // must follow SinIndex and SinNames. All 12 entries are set here. The checks for an empty
    // factory still make an unset entry yield null.
    static const std::array<Factory, 12> table = {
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

std::array<QPointer<SinWindow>, 12> &Instances()
{
    // Slots start null, and each one clears itself when its window is destroyed.
    static std::array<QPointer<SinWindow>, 12> windows;
    return windows;
}

} // namespace

SinWindow *SinWindowFor(int sinIndex)
{
    // An index outside 0..11 or an empty factory yields null instead of reading the array.
    if (sinIndex < 0 || sinIndex > 11 || !Factories()[sinIndex])
        return nullptr;
    QPointer<SinWindow> &w = Instances()[sinIndex];
    if (!w)
        w = Factories()[sinIndex]();
    return w;
}

// The static_cast relies on the table: index 0 builds a SmokingWindow. A null result stays null.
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

// Searches positions 0..11 in order, so the first match wins, and creates that window if needed.
// An unknown name returns null and creates nothing.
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

SinWindow *ExistingSinWindow(int sinIndex)
{
    return SinWindowExists(sinIndex) ? Instances()[sinIndex].data() : nullptr;
}

bool SinWindowAvailable(int sinIndex)
{
    return sinIndex >= 0 && sinIndex < 12 && bool(Factories()[sinIndex]);
}

void DestroyAllSinWindows()
{
    // Deleting through data() makes each QPointer slot clear itself, so later requests create new
    // windows. Slots never filled hold null, and deleting null does nothing.
    for (auto &w : Instances())
        delete w.data();
}

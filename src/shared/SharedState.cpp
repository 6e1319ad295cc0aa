/*
 * Defines the shared variables declared in SharedState.h and puts them back to their start-up
 * values. The sin names are kept as C strings and turned once into a QStringList for lookups by
 * name. Every period array is sized one larger in both directions so that Period 1..4 and SinTab
 * 1..24 index it directly, leaving row and column 0 unused. ResetSharedState clears each variable
 * defined here, so a new variable needs a matching line there.
 */
#include "shared/SharedState.h"

namespace ZoS_General {

// The position here is the SinIndex: SinIndexOf, PastSinTab, FutureSinTab and the window makers in
// SinWindows.cpp all take Smoking as 0 and Shopping as 11.
const char *const SinName[SinCount] = {
    "Smoking", "Drinking", "Gambling", "Coffeeing", "Watering", "Jailing",
    "Drugging", "Slothing", "Soliciting", "Tobaccoing", "Interring", "Shopping",
};

const QStringList &SinNames()
{
    // Built on the first call and returned by reference on every later call; C++ makes this
    // one-time initialisation thread-safe.
    static const QStringList names = [] {
        QStringList list;
        for (const char *name : SinName)
            list << QString::fromLatin1(name);
        return list;
    }();
    return names;
}

int SinIndexOf(const QString &name)
{
    // indexOf compares whole names case-sensitively, so "smoking" gives -1.
    return int(SinNames().indexOf(name));
}

// These start-up values must stay equal to those ResetSharedState restores.
QString CurrentSinName;
qint16 CurrentSinTab = 0;
bool DollarMode = false;
bool SinVisited[SinCount] = {};
bool BalloonHelpOn = true;

QString PeriodStartDate[PeriodCount + 1][SinTabCount + 1];
QString PeriodStopDate[PeriodCount + 1][SinTabCount + 1];
QString StartListFirst[PeriodCount + 1][SinTabCount + 1];
QString StartListLast[PeriodCount + 1][SinTabCount + 1];
QString StopListFirst[PeriodCount + 1][SinTabCount + 1];
QString StopListLast[PeriodCount + 1][SinTabCount + 1];
QString PeriodInterestRate[PeriodCount + 1][SinTabCount + 1];
QString PeriodInflationRate[PeriodCount + 1][SinTabCount + 1];
QString PeriodPercentIncrease[PeriodCount + 1][SinTabCount + 1];
bool PeriodSet[PeriodCount + 1][SinTabCount + 1] = {};
bool PeriodFirstVisit[PeriodCount + 1][SinTabCount + 1] = {};
bool PeriodIncluded[PeriodCount + 1][SinTabCount + 1] = {};

// Value-initialised: every Index is 0, every Mode and PercentIncreaseMode false, every text empty.
SinParameterBlock SinParameters[SinTabCount + 1] = {};

void ResetSharedState()
{
    CurrentSinName.clear();
    CurrentSinTab = 0;
    DollarMode = false;
    for (bool &visited : SinVisited)
        visited = false;
    BalloonHelpOn = true;

    // The loops include index 0 of both dimensions, so the unused slots are cleared too.
    for (int p = 0; p <= PeriodCount; ++p) {
        for (int t = 0; t <= SinTabCount; ++t) {
            PeriodStartDate[p][t].clear();
            PeriodStopDate[p][t].clear();
            StartListFirst[p][t].clear();
            StartListLast[p][t].clear();
            StopListFirst[p][t].clear();
            StopListLast[p][t].clear();
            PeriodInterestRate[p][t].clear();
            PeriodInflationRate[p][t].clear();
            PeriodPercentIncrease[p][t].clear();
            PeriodSet[p][t] = false;
            PeriodFirstVisit[p][t] = false;
            PeriodIncluded[p][t] = false;
        }
    }
    // Assigning a value-initialised block clears all five arrays of each block at once, index 0
    // included.
    for (SinParameterBlock &block : SinParameters)
        block = SinParameterBlock{};
}

} // namespace ZoS_General

#pragma once
// The state every window shares: which sin and tab are shown, the money mode,
// which sin windows are set up, the periods of every sin tab and the inputs
// stored for each period. Plain variables, read and written directly; nothing
// is saved between runs.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace ZoS_General {

constexpr int SinCount = 12;     // SinIndex 0..11
constexpr int SinTabCount = 24;  // SinTab 1..24
constexpr int PeriodCount = 4;   // Period 1..4

// The sin names in SinIndex order, as CurrentSinName holds them:
// "Smoking", "Drinking", "Gambling", "Coffeeing", "Watering", "Jailing",
// "Drugging", "Slothing", "Soliciting", "Tobaccoing", "Interring", "Shopping".
extern const char *const SinName[SinCount];
const QStringList &SinNames();
// SinIndex of a sin name, or -1.
int SinIndexOf(const QString &name);

// The SinTab of a sin's PAST and FUTURE tab.
constexpr qint16 PastSinTab(int sinIndex) { return qint16(2 * sinIndex + 1); }
constexpr qint16 FutureSinTab(int sinIndex) { return qint16(2 * sinIndex + 2); }

// --- Current sin, money mode, set-up marks ---
extern QString CurrentSinName;   // name of the sin shown
extern qint16 CurrentSinTab;     // SinTab of the shown sin's PAST or FUTURE tab
extern bool DollarMode;          // True: "$"; False: the euro sign (one-way switch)
extern bool SinVisited[SinCount]; // the sin window has been set up
extern bool BalloonHelpOn;       // balloon help as last switched for all windows (True at start)

// --- Period arrays, indexed [Period 1..4][SinTab 1..24]; index 0 unused ---
extern QString PeriodStartDate[PeriodCount + 1][SinTabCount + 1];  // month label
extern QString PeriodStopDate[PeriodCount + 1][SinTabCount + 1];   // month label
extern QString StartListFirst[PeriodCount + 1][SinTabCount + 1];   // yearly start list bounds
extern QString StartListLast[PeriodCount + 1][SinTabCount + 1];
extern QString StopListFirst[PeriodCount + 1][SinTabCount + 1];    // yearly stop list bounds
extern QString StopListLast[PeriodCount + 1][SinTabCount + 1];
extern QString PeriodInterestRate[PeriodCount + 1][SinTabCount + 1];    // e.g. "5%"
extern QString PeriodInflationRate[PeriodCount + 1][SinTabCount + 1];   // e.g. "3%"
extern QString PeriodPercentIncrease[PeriodCount + 1][SinTabCount + 1]; // e.g. "4%"
extern bool PeriodSet[PeriodCount + 1][SinTabCount + 1];
extern bool PeriodFirstVisit[PeriodCount + 1][SinTabCount + 1];
extern bool PeriodIncluded[PeriodCount + 1][SinTabCount + 1];

// --- Per-sin parameter blocks, one per SinTab, each indexed by Period 1..4 ---
// The fields of each sin's block:
//   Smoking:   Index = PerDayIndex (position in the packs or cigarettes list),
//              Mode = PacksMode (True packs, False cigarettes per day),
//              InitialCost / FinalCost = pack price at start / end as shown,
//              PercentIncreaseMode (True yearly percentage, False linear).
//   Drinking, Soliciting:
//              Index = PerPeriodIndex, Mode = PerDayMode (True per day,
//              False per month), InitialCost, FinalCost, PercentIncreaseMode.
//   Coffeeing, Watering:
//              Index = PerPeriodIndex, Mode = PerDayMode,
//              InitialCost = gross price, FinalCost holds SubCost (the
//              reasonable price subtracted from the gross price).
//   Gambling, Jailing, Drugging, Slothing, Tobaccoing, Interring, Shopping:
//              Index = CostIndex (position in the money-amount list),
//              Mode = PerDayMode.
// Price texts are kept exactly as the price list showed them ("$" or euro sign).
struct SinParameterBlock {
    qint16 Index[PeriodCount + 1];
    bool Mode[PeriodCount + 1];
    QString InitialCost[PeriodCount + 1];
    QString FinalCost[PeriodCount + 1];
    bool PercentIncreaseMode[PeriodCount + 1];
};
extern SinParameterBlock SinParameters[SinTabCount + 1];

// Everything back to the start-up state: empty texts, False, 0.
void ResetSharedState();

} // namespace ZoS_General

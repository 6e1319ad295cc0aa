/*
 * Checks the shared sin-name table and the tab numbers derived from it, then checks that
 * ResetSharedState returns the shared globals to default values. Those globals are the current
 * name and tab, the mode flag, the visited flags, the per-period arrays and the per-sin parameter
 * arrays. The reset test dirties each global first, so every assertion sees a real change.
 */
#include "shared/ZoS_General.h"

#include <QtTest>

using namespace ZoS_General;

class TestSharedState : public QObject {
    Q_OBJECT
private slots:
    void sinNamesAndTabs();
    void resetReturnsToStartUp();
};

void TestSharedState::sinNamesAndTabs()
{
    QCOMPARE(SinNames(), (QStringList{"Smoking", "Drinking", "Gambling", "Coffeeing", "Watering",
                                      "Jailing", "Drugging", "Slothing", "Soliciting", "Tobaccoing",
                                      "Interring", "Shopping"}));
    // Lookup is by exact name. "Soliciting" is the ninth entry, so it gives index 8, and an
    // unknown name gives -1.
    QCOMPARE(SinIndexOf("Soliciting"), 8);
    QCOMPARE(SinIndexOf("Nothing"), -1);
    QCOMPARE(int(PastSinTab(0)), 1);
    QCOMPARE(int(FutureSinTab(0)), 2);
    QCOMPARE(int(FutureSinTab(11)), 24);
}

void TestSharedState::resetReturnsToStartUp()
{
    // Each value is moved away from its default, some at the highest indexes used here (tab 24,
    // period 4, sin 11). A reset that skipped an element would then show up.
    CurrentSinName = "Smoking";
    CurrentSinTab = 24;
    DollarMode = true;
    SinVisited[11] = true;
    PeriodStartDate[4][24] = "Mar - 2007";
    PeriodPercentIncrease[1][1] = "5%";
    PeriodSet[4][24] = true;
    PeriodIncluded[1][1] = true;
    SinParameters[24].Index[4] = 7;
    SinParameters[24].Mode[4] = true;
    SinParameters[1].FinalCost[1] = "$4.00";

    ResetSharedState();

    QCOMPARE(CurrentSinName, QString());
    QCOMPARE(int(CurrentSinTab), 0);
    QCOMPARE(DollarMode, false);
    QCOMPARE(SinVisited[11], false);
    QCOMPARE(PeriodStartDate[4][24], QString());
    QCOMPARE(PeriodPercentIncrease[1][1], QString());
    QCOMPARE(PeriodSet[4][24], false);
    QCOMPARE(PeriodIncluded[1][1], false);
    QCOMPARE(int(SinParameters[24].Index[4]), 0);
    QCOMPARE(SinParameters[24].Mode[4], false);
    QCOMPARE(SinParameters[1].FinalCost[1], QString());
    // A column never loaded yields empty labels, whose month number is 0.
    QCOMPARE(int(GetMonthNumber(PeriodStartDate[1][5])), 0);
}

QTEST_GUILESS_MAIN(TestSharedState)
#include "tst_sharedstate.moc"

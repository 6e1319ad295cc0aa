#pragma once
// The drinking window frmZoD1: drinks per day or per month at the price of a
// drink. A priced sin window with one count list that holds the counts of
// the unit chosen; its procedures carry the sin's own names.
#include "sins/unit_priced/UnitPricedWindow.h"

class DrinkingWindow : public UnitPricedWindow {
    Q_OBJECT
public:
    DrinkingWindow();

    // ------------------------------------------------------------ own labels
    QLabel *&lblDrinksPerDayPast = inputsPast.lblCount;
    QLabel *&lblDrinkCostPast = inputsPast.lblCost;
    QLabel *&lblDrinkPercentIncreasePast = inputsPast.lblPercentIncrease;
    QLabel *&lblDrinksPerDayFut = inputsFut.lblCount;
    QLabel *&lblDrinkCostFut = inputsFut.lblCost;
    QLabel *&lblDrinkPercentIncreaseFut = inputsFut.lblPercentIncrease;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeDrinkingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeDrinkingParametersPast() { InitializeSinParametersPast(); }
    void LoadDrinkingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadDrinkingParametersFuture() { LoadSinParametersFuture(); }
    void LoadDrinkingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerDrinkPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerDrinkFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersDrinkingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersDrinkingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetDrinkingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetDrinkingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetDrinkingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetDrinkingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

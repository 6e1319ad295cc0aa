#pragma once
// The coffee window frmZoC1: coffees per day or per month at the gross price
// of a coffee less a reasonable price. A net-cost sin window; its procedures
// carry the sin's own names.
#include "sins/net_cost/NetCostSinWindow.h"

class CoffeeingWindow : public NetCostSinWindow {
    Q_OBJECT
public:
    CoffeeingWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblCoffeesPerDayPast = inputsPast.lblCount;
    QLabel *&lblCoffeeCostPast = inputsPast.lblCost;
    QLabel *&lblCoffeePercentIncreasePast = inputsPast.lblPercentIncrease;
    QLabel *&lblCoffeesPerDayFut = inputsFut.lblCount;
    QLabel *&lblCoffeeCostFut = inputsFut.lblCost;
    QLabel *&lblCoffeePercentIncreaseFut = inputsFut.lblPercentIncrease;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeCoffeeingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeCoffeeingParametersPast() { InitializeSinParametersPast(); }
    void LoadCoffeeingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadCoffeeingParametersFuture() { LoadSinParametersFuture(); }
    void LoadCoffeeingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerCoffeePast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerCoffeeFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersCoffeeingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersCoffeeingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetCoffeeingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetCoffeeingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetCoffeeingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetCoffeeingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

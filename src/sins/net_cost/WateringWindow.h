#pragma once
// The water window frmZoW1: waters per day or per month at the gross price
// of a water less a reasonable price. A net-cost sin window; its procedures
// carry the sin's own names.
#include "sins/net_cost/NetCostSinWindow.h"

class WateringWindow : public NetCostSinWindow {
    Q_OBJECT
public:
    WateringWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblWatersPerDayPast = inputsPast.lblCount;
    QLabel *&lblWaterCostPast = inputsPast.lblCost;
    QLabel *&lblWaterPercentIncreasePast = inputsPast.lblPercentIncrease;
    QLabel *&lblWatersPerDayFut = inputsFut.lblCount;
    QLabel *&lblWaterCostFut = inputsFut.lblCost;
    QLabel *&lblWaterPercentIncreaseFut = inputsFut.lblPercentIncrease;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeWateringParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeWateringParametersPast() { InitializeSinParametersPast(); }
    void LoadWateringParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadWateringParametersFuture() { LoadSinParametersFuture(); }
    void LoadWateringParametersPast() { LoadSinParametersPast(); }
    void LabelMakerWaterPast(qint16 CurrentPeriodPast) { LabelMakerSinPast(CurrentPeriodPast); }
    void LabelMakerWaterFut(qint16 CurrentPeriodFuture) { LabelMakerSinFut(CurrentPeriodFuture); }
    void SetPeriodParametersWateringPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersWateringFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetWateringParametersFuture(qint16 CurrentPeriodFuture) { SetSinParametersFuture(CurrentPeriodFuture); }
    void SetWateringParametersPast(qint16 CurrentPeriodPast) { SetSinParametersPast(CurrentPeriodPast); }
    void GetWateringParametersFuture(qint16 CurrentPeriodFuture) { GetSinParametersFuture(CurrentPeriodFuture); }
    void GetWateringParametersPast(qint16 CurrentPeriodPast) { GetSinParametersPast(CurrentPeriodPast); }
};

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
    void LabelMakerWaterPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerWaterFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersWateringPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersWateringFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetWateringParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetWateringParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetWateringParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetWateringParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

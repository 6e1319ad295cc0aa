#pragma once
// The soliciting window frmZoP1: solicitations per day or per month at the
// price of one solicitation. A unit-priced window that starts on counts per
// month, whose per-day list is shorter than its per-month list; its
// procedures carry the sin's own names.
#include "sins/unit_priced/UnitPricedWindow.h"

class SolicitingWindow : public UnitPricedWindow {
    Q_OBJECT
public:
    SolicitingWindow();

    // ------------------------------------------------------------ own labels
    QLabel *&lblSolicitesPerDayPast = inputsPast.lblCount;
    QLabel *&lblSoliciteCostPast = inputsPast.lblCost;
    QLabel *&lblSolicitePercentIncreasePast = inputsPast.lblPercentIncrease;
    QLabel *&lblSolicitesPerDayFut = inputsFut.lblCount;
    QLabel *&lblSoliciteCostFut = inputsFut.lblCost;
    QLabel *&lblSolicitePercentIncreaseFut = inputsFut.lblPercentIncrease;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeSolicitingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeSolicitingParametersPast() { InitializeSinParametersPast(); }
    void LoadSolicitingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadSolicitingParametersFuture() { LoadSinParametersFuture(); }
    void LoadSolicitingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerSolicitePast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerSoliciteFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersSolicitingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersSolicitingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetSolicitingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetSolicitingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetSolicitingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetSolicitingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

#pragma once
// The drug-use window frmZoD2: money spent on drugs per day or per month,
// rising by a yearly percentage. A daily-cost sin window; its procedures
// carry the sin's own names.
#include "sins/daily_cost/DailyCostSinWindow.h"

class DruggingWindow : public DailyCostSinWindow {
    Q_OBJECT
public:
    DruggingWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblDrugPercentIncreasePast = lblPercentIncreasePast;
    QLabel *&lblDrugPercentIncreaseFut = lblPercentIncreaseFut;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeDruggingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeDruggingParametersPast() { InitializeSinParametersPast(); }
    void LoadDruggingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadDruggingParametersFuture() { LoadSinParametersFuture(); }
    void LoadDruggingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerDrugPast(qint16 CurrentPeriodPast) { LabelMakerSinPast(CurrentPeriodPast); }
    void LabelMakerDrugFut(qint16 CurrentPeriodFuture) { LabelMakerSinFut(CurrentPeriodFuture); }
    void SetPeriodParametersDruggingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersDruggingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetDruggingParametersFuture(qint16 CurrentPeriodFuture) { SetSinParametersFuture(CurrentPeriodFuture); }
    void SetDruggingParametersPast(qint16 CurrentPeriodPast) { SetSinParametersPast(CurrentPeriodPast); }
    void GetDruggingParametersFuture(qint16 CurrentPeriodFuture) { GetSinParametersFuture(CurrentPeriodFuture); }
    void GetDruggingParametersPast(qint16 CurrentPeriodPast) { GetSinParametersPast(CurrentPeriodPast); }
};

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
    void LabelMakerDrugPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerDrugFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersDruggingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersDruggingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetDruggingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetDruggingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetDruggingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetDruggingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

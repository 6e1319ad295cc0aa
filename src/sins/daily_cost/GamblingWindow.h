#pragma once
// The gambling window frmZoG1: money gambled per day or per month, rising by
// a yearly percentage. A daily-cost sin window; its procedures carry the
// sin's own names.
#include "sins/daily_cost/DailyCostSinWindow.h"

class GamblingWindow : public DailyCostSinWindow {
    Q_OBJECT
public:
    GamblingWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblGamblePercentIncreasePast = lblPercentIncreasePast;
    QLabel *&lblGamblePercentIncreaseFut = lblPercentIncreaseFut;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeGamblingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeGamblingParametersPast() { InitializeSinParametersPast(); }
    void LoadGamblingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadGamblingParametersFuture() { LoadSinParametersFuture(); }
    void LoadGamblingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerGamblePast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerGambleFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersGamblingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersGamblingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetGamblingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetGamblingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetGamblingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetGamblingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

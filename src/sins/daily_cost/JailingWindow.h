#pragma once
// The jail-time window frmZoJ1: the wages lost in jail per day or per month,
// rising by a yearly percentage. A daily-cost sin window that shows amounts
// per month first and reaches $10000 a day; its procedures carry the sin's
// own names.
#include "sins/daily_cost/DailyCostSinWindow.h"

class JailingWindow : public DailyCostSinWindow {
    Q_OBJECT
public:
    JailingWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblJailPercentIncreasePast = lblPercentIncreasePast;
    QLabel *&lblJailPercentIncreaseFut = lblPercentIncreaseFut;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeJailingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeJailingParametersPast() { InitializeSinParametersPast(); }
    void LoadJailingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadJailingParametersFuture() { LoadSinParametersFuture(); }
    void LoadJailingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerJailPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerJailFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersJailingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersJailingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetJailingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetJailingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetJailingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetJailingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

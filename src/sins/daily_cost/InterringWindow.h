#pragma once
// The internet-subscription window frmZoI1: money spent on subscriptions per
// day or per month, rising by a yearly percentage. A daily-cost sin window
// with amounts up to $500 a day that opens per month; it also carries the
// two credit-screen buttons. Its procedures carry the sin's own names.
#include "sins/daily_cost/DailyCostSinWindow.h"

class InterringWindow : public DailyCostSinWindow {
    Q_OBJECT
public:
    InterringWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblInternetPercentIncreasePast = lblPercentIncreasePast;
    QLabel *&lblInternetPercentIncreaseFut = lblPercentIncreaseFut;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeInterringParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeInterringParametersPast() { InitializeSinParametersPast(); }
    void LoadInterringParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadInterringParametersFuture() { LoadSinParametersFuture(); }
    void LoadInterringParametersPast() { LoadSinParametersPast(); }
    void LabelMakerInternetPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerInternetFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersInterringPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersInterringFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetInterringParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetInterringParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetInterringParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetInterringParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

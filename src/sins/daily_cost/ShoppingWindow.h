#pragma once
// The shopping window frmZoS3: money spent on excess shopping per day or per
// month, rising by a yearly percentage. A daily-cost sin window with amounts
// up to $500 a day; its procedures carry the sin's own names.
#include "sins/daily_cost/DailyCostSinWindow.h"

class ShoppingWindow : public DailyCostSinWindow {
    Q_OBJECT
public:
    ShoppingWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblShopPercentIncreasePast = lblPercentIncreasePast;
    QLabel *&lblShopPercentIncreaseFut = lblPercentIncreaseFut;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeShoppingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeShoppingParametersPast() { InitializeSinParametersPast(); }
    void LoadShoppingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadShoppingParametersFuture() { LoadSinParametersFuture(); }
    void LoadShoppingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerShopPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerShopFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersShoppingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersShoppingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetShoppingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetShoppingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetShoppingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetShoppingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }
};

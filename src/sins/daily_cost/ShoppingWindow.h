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
    void LabelMakerShopPast(qint16 CurrentPeriodPast) { LabelMakerSinPast(CurrentPeriodPast); }
    void LabelMakerShopFut(qint16 CurrentPeriodFuture) { LabelMakerSinFut(CurrentPeriodFuture); }
    void SetPeriodParametersShoppingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersShoppingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetShoppingParametersFuture(qint16 CurrentPeriodFuture) { SetSinParametersFuture(CurrentPeriodFuture); }
    void SetShoppingParametersPast(qint16 CurrentPeriodPast) { SetSinParametersPast(CurrentPeriodPast); }
    void GetShoppingParametersFuture(qint16 CurrentPeriodFuture) { GetSinParametersFuture(CurrentPeriodFuture); }
    void GetShoppingParametersPast(qint16 CurrentPeriodPast) { GetSinParametersPast(CurrentPeriodPast); }
};

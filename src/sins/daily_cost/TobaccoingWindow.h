#pragma once
// The tobacco-use window frmZoT1: money spent on tobacco per day or per
// month, rising by a yearly percentage. A daily-cost sin window with amounts
// up to $2500 a day; its procedures carry the sin's own names.
#include "sins/daily_cost/DailyCostSinWindow.h"

class TobaccoingWindow : public DailyCostSinWindow {
    Q_OBJECT
public:
    TobaccoingWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblTobaccoPercentIncreasePast = lblPercentIncreasePast;
    QLabel *&lblTobaccoPercentIncreaseFut = lblPercentIncreaseFut;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeTobaccoingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeTobaccoingParametersPast() { InitializeSinParametersPast(); }
    void LoadTobaccoingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadTobaccoingParametersFuture() { LoadSinParametersFuture(); }
    void LoadTobaccoingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerTobaccoPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerTobaccoFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersTobaccoingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersTobaccoingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetTobaccoingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetTobaccoingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetTobaccoingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetTobaccoingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }

    // ------------------------------------------------------------ cost model
    // The first MIP months of a period with interest (nothing calls them).
    double TotalKestravinInCurrentPeriodFuture(double MIP, double NMP, qint16 PeriodFuture);
    double TotalCostInCurrentPeriodPast(double MIP, double NMP, qint16 PeriodPast);
};

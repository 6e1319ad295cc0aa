#pragma once
// The laziness window frmZoS2: money lost to laziness per day or per month,
// rising by a yearly percentage. A daily-cost sin window with amounts up to
// $500 a day that opens per month; its procedures carry the sin's own names.
#include "sins/daily_cost/DailyCostSinWindow.h"

class SlothingWindow : public DailyCostSinWindow {
    Q_OBJECT
public:
    SlothingWindow();

    // ------------------------------------------------------------ own controls
    QLabel *&lblSlothPercentIncreasePast = lblPercentIncreasePast;
    QLabel *&lblSlothPercentIncreaseFut = lblPercentIncreaseFut;
    QLabel *&Label5 = tabFut.lblResultsTotal;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeSlothingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeSlothingParametersPast() { InitializeSinParametersPast(); }
    void LoadSlothingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadSlothingParametersFuture() { LoadSinParametersFuture(); }
    void LoadSlothingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerSlothPast(qint16 CurrentPeriodPast) { LabelMakerSinPast(CurrentPeriodPast); }
    void LabelMakerSlothFut(qint16 CurrentPeriodFuture) { LabelMakerSinFut(CurrentPeriodFuture); }
    void SetPeriodParametersSlothingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersSlothingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetSlothingParametersFuture(qint16 CurrentPeriodFuture) { SetSinParametersFuture(CurrentPeriodFuture); }
    void SetSlothingParametersPast(qint16 CurrentPeriodPast) { SetSinParametersPast(CurrentPeriodPast); }
    void GetSlothingParametersFuture(qint16 CurrentPeriodFuture) { GetSinParametersFuture(CurrentPeriodFuture); }
    void GetSlothingParametersPast(qint16 CurrentPeriodPast) { GetSinParametersPast(CurrentPeriodPast); }

    // ------------------------------------------------------------ cost model
    // The first MIP months of a period with interest (nothing calls them).
    double TotalUlvethraInCurrentPeriodFuture(double MIP, double NMP, qint16 CurrentPeriodFuture);
    double TotalCostInCurrentPeriodPast(double MIP, double NMP, qint16 CurrentPeriodPast);
};

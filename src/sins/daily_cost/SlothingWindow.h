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
    void LabelMakerSlothPast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerSlothFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersSlothingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersSlothingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetSlothingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetSlothingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetSlothingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetSlothingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }

    // ------------------------------------------------------------ cost model
    // The first MIP months of a period with interest (nothing calls them).
    double TotalUlvethraInCurrentPeriodFuture(double MIP, double NMP, qint16 PeriodFuture);
    double TotalCostInCurrentPeriodPast(double MIP, double NMP, qint16 PeriodPast);
};

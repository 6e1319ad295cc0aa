#pragma once
// The drinking window frmZoD1: drinks per day or per month at the price of a
// drink. A priced sin window with one count list that holds the counts of
// the unit chosen; its procedures carry the sin's own names.
#include "sins/smoking/PricedSinWindow.h"

class DrinkingWindow : public PricedSinWindow {
    Q_OBJECT
public:
    DrinkingWindow();

    // ------------------------------------------------------------ own controls
    OptionButton *&optPerDayPast = inputsPast.UnitOption[0];
    OptionButton *&optPerMonthPast = inputsPast.UnitOption[1];
    ComboBox *&comPerPeriodPast = inputsPast.CountList[0];
    QLabel *&lblDrinksPerDayPast = inputsPast.lblCount;
    OptionButton *&OptCigPercentCostIncreasePast = inputsPast.OptCigPercentCostIncrease;
    OptionButton *&OptCigInitialFinalCostIncreasePast = inputsPast.OptCigInitialFinalCostIncrease;
    ComboBox *&comInitialCostPast = inputsPast.comInitialCost;
    ComboBox *&comFinalCostPast = inputsPast.comFinalCost;
    QLabel *&lblDrinkCostPast = inputsPast.lblCost;
    QLabel *&lblDrinkPercentIncreasePast = inputsPast.lblPercentIncrease;
    OptionButton *&optPerDayFut = inputsFut.UnitOption[0];
    OptionButton *&optPerMonthFut = inputsFut.UnitOption[1];
    ComboBox *&comPerPeriodFut = inputsFut.CountList[0];
    QLabel *&lblDrinksPerDayFut = inputsFut.lblCount;
    OptionButton *&OptCigPercentCostIncreaseFut = inputsFut.OptCigPercentCostIncrease;
    OptionButton *&OptCigInitialFinalCostIncreaseFut = inputsFut.OptCigInitialFinalCostIncrease;
    ComboBox *&comInitialCostFut = inputsFut.comInitialCost;
    ComboBox *&comFinalCostFut = inputsFut.comFinalCost;
    QLabel *&lblDrinkCostFut = inputsFut.lblCost;
    QLabel *&lblDrinkPercentIncreaseFut = inputsFut.lblPercentIncrease;

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeDrinkingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeDrinkingParametersPast() { InitializeSinParametersPast(); }
    void LoadDrinkingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadDrinkingParametersFuture() { LoadSinParametersFuture(); }
    void LoadDrinkingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerDrinkPast(qint16 CurrentPeriodPast) { LabelMakerSinPast(CurrentPeriodPast); }
    void LabelMakerDrinkFut(qint16 CurrentPeriodFuture) { LabelMakerSinFut(CurrentPeriodFuture); }
    void SetPeriodParametersDrinkingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersDrinkingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetDrinkingParametersFuture(qint16 CurrentPeriodFuture) { SetSinParametersFuture(CurrentPeriodFuture); }
    void SetDrinkingParametersPast(qint16 CurrentPeriodPast) { SetSinParametersPast(CurrentPeriodPast); }
    void GetDrinkingParametersFuture(qint16 CurrentPeriodFuture) { GetSinParametersFuture(CurrentPeriodFuture); }
    void GetDrinkingParametersPast(qint16 CurrentPeriodPast) { GetSinParametersPast(CurrentPeriodPast); }

    // ------------------------------------------------------------ month row
    // Drinks per day at the price of a drink in the month.
    ZoS_General::MonthRow MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period) override;
    // Drinks per day; a count per month is spread over its 30.42 days.
    double CountPerDay(const PricedPeriod &in) const override;
};

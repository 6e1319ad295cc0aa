#pragma once
// The smoking window frmZoS1: the program's first window and the reference
// sin window. Its inputs, cost model and reports are those of every priced
// sin window; it adds the currency switch, the advertising and the credit
// buttons. Its procedures carry the sin's own names; the overrides of the
// sin-window procedures forward to them.
#include "sins/pattern/PricedSinWindow.h"

// The smoking inputs of one PAST or FUTURE tab, under their own names.
struct SmokingInputs {
    explicit SmokingInputs(PricedInputs &in)
        : OptPacksPerDay(in.UnitOption[0]), OptCigsPerDay(in.UnitOption[1]), comPacksPerDay(in.CountList[0]),
          comCigsPerDay(in.CountList[1]), lblSmokesPerDay(in.lblCount),
          OptCigPercentCostIncrease(in.OptCigPercentCostIncrease),
          OptCigInitialFinalCostIncrease(in.OptCigInitialFinalCostIncrease), comInitialCost(in.comInitialCost),
          comFinalCost(in.comFinalCost), lblCigCost(in.lblCost), lblCigPercentIncrease(in.lblPercentIncrease)
    {
    }
    OptionButton *&OptPacksPerDay;
    OptionButton *&OptCigsPerDay;
    ComboBox *&comPacksPerDay;
    ComboBox *&comCigsPerDay;
    QLabel *&lblSmokesPerDay;
    OptionButton *&OptCigPercentCostIncrease;
    OptionButton *&OptCigInitialFinalCostIncrease;
    ComboBox *&comInitialCost;
    ComboBox *&comFinalCost;
    QLabel *&lblCigCost;
    QLabel *&lblCigPercentIncrease;
};

class SmokingWindow : public PricedSinWindow {
    Q_OBJECT
public:
    SmokingWindow();

    int DefaultHeight() const override;

    // The window's load as the program's first window: shared state, layout,
    // the PAST tab's lists and defaults, the FUTURE tab's initial state, the
    // caption and the currency bar.
    void Load();
    SmokingInputs &InputsOf(bool future) { return future ? inFut : inPast; }

    // ------------------------------------------------------------ own controls
    SmokingInputs inPast{inputsPast};
    SmokingInputs inFut{inputsFut};
    OptionButton *&OptPacksPerDayPast = inPast.OptPacksPerDay;
    OptionButton *&OptCigsPerDayPast = inPast.OptCigsPerDay;
    ComboBox *&comPacksPerDayPast = inPast.comPacksPerDay;
    ComboBox *&comCigsPerDayPast = inPast.comCigsPerDay;
    QLabel *&lblSmokesPerDayPast = inPast.lblSmokesPerDay;
    OptionButton *&OptCigPercentCostIncreasePast = inPast.OptCigPercentCostIncrease;
    OptionButton *&OptCigInitialFinalCostIncreasePast = inPast.OptCigInitialFinalCostIncrease;
    ComboBox *&comInitialCostPast = inPast.comInitialCost;
    ComboBox *&comFinalCostPast = inPast.comFinalCost;
    QLabel *&lblCigCostPast = inPast.lblCigCost;
    QLabel *&lblCigPercentIncreasePast = inPast.lblCigPercentIncrease;
    OptionButton *&OptPacksPerDayFut = inFut.OptPacksPerDay;
    OptionButton *&OptCigsPerDayFut = inFut.OptCigsPerDay;
    ComboBox *&comPacksPerDayFut = inFut.comPacksPerDay;
    ComboBox *&comCigsPerDayFut = inFut.comCigsPerDay;
    QLabel *&lblSmokesPerDayFut = inFut.lblSmokesPerDay;
    OptionButton *&OptCigPercentCostIncreaseFut = inFut.OptCigPercentCostIncrease;
    OptionButton *&OptCigInitialFinalCostIncreaseFut = inFut.OptCigInitialFinalCostIncrease;
    ComboBox *&comInitialCostFut = inFut.comInitialCost;
    ComboBox *&comFinalCostFut = inFut.comFinalCost;
    QLabel *&lblCigCostFut = inFut.lblCigCost;
    QLabel *&lblCigPercentIncreaseFut = inFut.lblCigPercentIncrease;

    QPushButton *cmdEuro = nullptr;                 // the one-way currency switch
    QPushButton *cmdHideAdvertisingPast = nullptr;  // advertising (PAST tab)
    QPushButton *cmdHideAdvertisingFut = nullptr;   // advertising (FUTURE tab)
    QPushButton *cmdKelvorWebsite = nullptr;        // opens the maker's web site

    // ------------------------------------------------------------ inputs, defaults, storage
    void InitializeSmokingParametersFuture() { InitializeSinParametersFuture(); }
    void InitializeSmokingParametersPast() { InitializeSinParametersPast(); }
    void LoadSmokingParametersInitialFuture() { LoadSinParametersInitialFuture(); }
    void LoadSmokingParametersFuture() { LoadSinParametersFuture(); }
    void LoadSmokingParametersPast() { LoadSinParametersPast(); }
    void LabelMakerSmokePast(qint16 PeriodPast) { LabelMakerSinPast(PeriodPast); }
    void LabelMakerSmokeFut(qint16 PeriodFuture) { LabelMakerSinFut(PeriodFuture); }
    void SetPeriodParametersSmokingPast(const QString &Period) { SetPeriodParametersSinPast(Period); }
    void SetPeriodParametersSmokingFuture(const QString &Period) { SetPeriodParametersSinFuture(Period); }
    void SetSmokingParametersFuture(qint16 PeriodFuture) { SetSinParametersFuture(PeriodFuture); }
    void SetSmokingParametersPast(qint16 PeriodPast) { SetSinParametersPast(PeriodPast); }
    void GetSmokingParametersFuture(qint16 PeriodFuture) { GetSinParametersFuture(PeriodFuture); }
    void GetSmokingParametersPast(qint16 PeriodPast) { GetSinParametersPast(PeriodPast); }

    // ------------------------------------------------------------ month row
    // Packs or cigarettes per day at the pack price of the month.
    ZoS_General::MonthRow MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period) override;
    // Packs per day.
    double CountPerDay(const PricedPeriod &in) const override;

protected:
    void OnResize() override;
    void RetireCurrencySwitch() override;

private:
    void cmdEuro_Click();
    void PlaceCurrencySwitch();
    void BuildAdvertising();   // SmokingAdvertising.cpp
};

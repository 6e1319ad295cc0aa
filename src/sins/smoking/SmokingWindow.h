#pragma once
// The smoking window frmZoS1: the program's first window and the reference
// sin window. Its procedures carry the sin's own names; the overrides of the
// sin-window procedures forward to them.
#include "sins/smoking/SinWindow.h"

// The smoking inputs of one PAST or FUTURE tab.
struct SmokingInputs {
    OptionButton *OptPacksPerDay = nullptr;
    OptionButton *OptCigsPerDay = nullptr;
    ComboBox *comPacksPerDay = nullptr;
    ComboBox *comCigsPerDay = nullptr;
    QLabel *lblSmokesPerDay = nullptr;
    OptionButton *OptCigPercentCostIncrease = nullptr;
    OptionButton *OptCigInitialFinalCostIncrease = nullptr;
    ComboBox *comInitialCost = nullptr;
    ComboBox *comFinalCost = nullptr;
    QLabel *lblCigCost = nullptr;
    QLabel *lblCigPercentIncrease = nullptr;
};

class SmokingWindow : public SinWindow {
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
    SmokingInputs inPast;
    SmokingInputs inFut;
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
    void InitializeSmokingParametersFuture();
    void InitializeSmokingParametersPast();
    void LoadSmokingParametersInitialFuture();
    void LoadSmokingParametersFuture();
    void LoadSmokingParametersPast();
    void LabelMakerSmokePast(qint16 CurrentPeriodPast);
    void LabelMakerSmokeFut(qint16 CurrentPeriodFuture);
    void SetPeriodParametersSmokingPast(const QString &Period);
    void SetPeriodParametersSmokingFuture(const QString &Period);
    void SetSmokingParametersFuture(qint16 CurrentPeriodFuture);
    void SetSmokingParametersPast(qint16 CurrentPeriodPast);
    void GetSmokingParametersFuture(qint16 CurrentPeriodFuture);
    void GetSmokingParametersPast(qint16 CurrentPeriodPast);

    // ------------------------------------------------------------ the sin-window procedures
    void InitializeSinParametersFuture() override { InitializeSmokingParametersFuture(); }
    void InitializeSinParametersPast() override { InitializeSmokingParametersPast(); }
    void LoadSinParametersInitialFuture() override { LoadSmokingParametersInitialFuture(); }
    void LoadSinParametersFuture() override { LoadSmokingParametersFuture(); }
    void LoadSinParametersPast() override { LoadSmokingParametersPast(); }
    void LabelMakerSinPast(qint16 k) override { LabelMakerSmokePast(k); }
    void LabelMakerSinFut(qint16 k) override { LabelMakerSmokeFut(k); }
    void SetPeriodParametersSinPast(const QString &p) override { SetPeriodParametersSmokingPast(p); }
    void SetPeriodParametersSinFuture(const QString &p) override { SetPeriodParametersSmokingFuture(p); }
    void SetSinParametersFuture(qint16 k) override { SetSmokingParametersFuture(k); }
    void SetSinParametersPast(qint16 k) override { SetSmokingParametersPast(k); }
    void GetSinParametersFuture(qint16 k) override { GetSmokingParametersFuture(k); }
    void GetSinParametersPast(qint16 k) override { GetSmokingParametersPast(k); }

    // Cost model (SmokingCostModel.cpp)
    double CostInPeriodFuture(qint16 CurrentPeriodFuture) override;
    double CumulativeCostInPeriodFuture(const QString &StartingCost, qint16 CurrentPeriodFuture,
                                        const QString &CalculateToDate) override;
    double CumulativeCostBetweenPeriodFuture(const QString &StartingCost, qint16 CurrentPeriodFuture,
                                             const QString &StartDateFut, const QString &StopDateFut) override;
    double CostInPeriodPast(qint16 CurrentPeriodPast) override;
    double CumulativeCostInPeriodPast(const QString &StartingCost, qint16 CurrentPeriodPast,
                                      const QString &CalculateToDate) override;
    double CumulativeCostBetweenPeriodPast(const QString &StartingCost, qint16 CurrentPeriodPast,
                                           const QString &StartDatePast, const QString &StopDatePast) override;
    double CostAfterLastPeriod(const QString &StartingCost, double InterestRate, const QString &StartDatePast,
                               const QString &StopDatePast) override;

    // Report texts (SmokingReports.cpp)
    QString ParametersInPeriodDocFuture(qint16 CurrentPeriodFuture) override;
    QString ParametersForMonthInPeriodDocFuture(qint16 CurrentPeriodFuture, bool TextType, qint16 &CurIndex,
                                                double &CurCumSmokingCost,
                                                double &CurCumSmokingCostWithInterest) override;
    QString ParametersForMonthInPeriodDocBetweenPeriodsFuture(bool IsPeriod, qint16 CurrentPeriodFuture, bool TextType,
                                                              qint16 &CurIndex, double &CurCumSmokingCost,
                                                              double &CurCumSmokingCostWithInterest,
                                                              const QString &StartDateFut,
                                                              const QString &StopDateFut) override;
    QString ParametersForMonthInPeriodSpdFuture(qint16 CurrentPeriodFuture, qint16 &CurIndex,
                                                double &CurCumSmokingCost,
                                                double &CurCumSmokingCostWithInterest) override;
    QString ParametersForMonthInPeriodSpdBetweenPeriodsFuture(bool IsPeriod, qint16 CurrentPeriodFuture,
                                                              qint16 &CurIndex, double &CurCumSmokingCost,
                                                              double &CurCumSmokingCostWithInterest,
                                                              const QString &StartDateFut,
                                                              const QString &StopDateFut) override;
    QString ParametersInPeriodDocPast(qint16 CurrentPeriodPast) override;
    QString ParametersForMonthInPeriodDocPast(qint16 CurrentPeriodPast, bool TextType, qint16 &CurIndex,
                                              double &CurCumSmokingCost,
                                              double &CurCumSmokingCostWithInterest) override;
    QString ParametersForMonthInPeriodDocBetweenPeriodsPast(bool IsPeriod, qint16 CurrentPeriodPast, bool TextType,
                                                            qint16 &CurIndex, double &CurCumSmokingCost,
                                                            double &CurCumSmokingCostWithInterest,
                                                            const QString &StartDatePast,
                                                            const QString &StopDatePast) override;
    QString ParametersForMonthInPeriodSpdPast(qint16 CurrentPeriodPast, qint16 &CurIndex, double &CurCumSmokingCost,
                                              double &CurCumSmokingCostWithInterest) override;
    QString ParametersForMonthInPeriodSpdBetweenPeriodsPast(bool IsPeriod, qint16 CurrentPeriodPast, qint16 &CurIndex,
                                                            double &CurCumSmokingCost,
                                                            double &CurCumSmokingCostWithInterest,
                                                            const QString &StartDatePast,
                                                            const QString &StopDatePast) override;
    QString CsvText(bool TextInclude) override;

protected:
    void OnResize() override;
    void RetireCurrencySwitch() override;

private:
    // One period's inputs as the cost model reads them from the shared arrays.
    struct SmokingPeriodInputs {
        QString StartDate;
        QString StopDate;
        double InitialCost = 0;
        double FinalCost = 0;
        double PerDay = 0;        // in the unit PacksMode names
        double YearlyRate = 0;    // price increase, a fraction
        double Growth = 1;        // monthly net growth factor 1 + (i - f) / 12
        bool PacksMode = true;
        bool PercentMode = true;
    };
    SmokingPeriodInputs ReadPeriodInputs(bool future, qint16 period);
    double MonthCost(const SmokingPeriodInputs &in, double month, double months, qint16 period);
    double SmokingCostInPeriod(bool future, qint16 period);
    double SmokingCumulativeCostInPeriod(bool future, const QString &StartingCost, qint16 period,
                                         const QString &CalculateToDate);
    double SmokingCumulativeCostBetweenPeriod(bool future, const QString &StartingCost, qint16 period,
                                              const QString &StartDate, const QString &StopDate);

    // Twin procedures written once for either tab.
    void LoadSmokingParameters(bool future);
    void InitializeSmokingParameters(bool future);
    void SetSmokingParameters(bool future, qint16 period);
    void GetSmokingParameters(bool future, qint16 period);
    void LabelMakerSmoke(bool future, qint16 period);
    void FillSmokingLists(bool future);
    void FillPriceList(ComboBox *combo);
    void SelectSmokingDefaults(bool future);
    void UnitOptionClick(bool future, bool packs);
    void PriceModeOptionClick(bool future, bool percent);
    void cmdEuro_Click();
    void PlaceCurrencySwitch();

    void BuildSmokingInputs(bool future);
    void WireSmokingHandlers(bool future);
    void BuildAdvertising();   // SmokingAdvertising.cpp
};

#pragma once
// A priced sin window: a count per day (in one of two units) times a unit
// price that rises by a yearly percentage or runs in a straight line from an
// initial to a final price. Smoking (packs or cigarettes per day) and the
// unit-priced sins (drinks or solicitations per day or per month) are such
// windows. This class holds what they share: the inputs of both tabs and
// their handlers, loading, storing and restoring a period, the cost model
// and the report lines. Each sin supplies a PricedSinDesign (its words, lists
// and defaults), its month row and its count per day.
#include <algorithm>
#include <array>
#include <vector>

#include <QStringList>

#include "engine/CostCore.h"
#include "engine/SinWindow.h"
#include "shared/MonthRows.h"

// One line of the tab-separated column header: nine cells padded to the
// column widths. A shifted line has an empty cell after the fifth, so its
// last four cells stand one TAB further on.
struct CsvHeaderLine {
    bool Shifted = false;
    std::array<const char *, 9> Cells{};
};

// The words a priced sin's reports are written with, beyond those made of
// the sin's name ("Start Smoking Date for Period is: ", " Month Number 1:
// Smoking Results for the Beginning to End of ...").
struct PricedReportWords {
    // Parameter block, lines 4 to 6; the value follows each.
    QString InitialCost;        // "Initial Cost of Cigarettes at Start Smoking Date: "
    QString PercentIncrease;    // yearly-percent model
    QString FinalCost;          // straight-line model
    QString CountPerDay;        // "Pack of Cigarettes Smoked Per Day During Period: "
    QString CountPerDayPast;    // the PAST tab's own words for it, when they differ
    QString CountPattern;       // how the block writes the count per day
    // Month blocks, lines 3 to 8.
    std::array<QString, 6> MonthLines;
    // Grid rows outside the periods pad their zero cost to this width (0: not padded).
    qint16 OutsideGridCostWidth = 0;
    std::array<CsvHeaderLine, 5> Header;
    // Tab-separated and grid rows carry the unit price after the count; a sin
    // whose count is itself a money amount shows that price in blocks only.
    bool RowsShowUnitPrice = true;
    // Further unit prices shown after the unit price: the month-row cell each
    // shows and its month-block line (the net-cost sins' reasonable and
    // adjusted prices). Outside the periods the grid pads their "N/A" to a
    // width of its own per tab, [0] PAST, [1] FUTURE (0: not padded).
    struct PriceColumn {
        int Cell = 0;
        QString Line;
    };
    std::vector<PriceColumn> MorePrices;
    std::array<qint16, 2> OutsideGridMorePriceWidth = {16, 16};
};

// A run of a price ladder: the amounts j x StepCents / 100 for j = First .. Last.
struct PriceRun {
    int First = 0;
    int Last = 0;
    int StepCents = 0;
};

// What a priced sin window shows, as data.
struct PricedSinDesign {
    // Period frames: "<Tab> Period k: Date Started <Name>", "...: Date Stopped
    // <Name>", then "<Tab> Period k" followed by these words.
    QString DailyFrame;         // ": Daily Smoking"
    QString CostChangeFrame;    // ": Cigarette Cost Change"
    // The daily frame as a tab's load marks period 1: "Period 1" (false) or
    // "<Tab> Period 1" (true), followed by DailyFrame.
    bool MarkWithTabWord = true;
    // A click of a unit option captions the daily frame for the period shown.
    bool UnitClickCaptionsDailyFrame = false;
    // The start and stop lists carry the hover texts "Start <Name> Date for Period" and "Stop ...".
    bool DateListTips = false;
    // A sin's own words for the start and stop frames after "<Tab> Period k",
    // [0] PAST, [1] FUTURE; empty: ": Date Started <Name>", ": Date Stopped <Name>".
    std::array<QString, 2> StartFrame;
    std::array<QString, 2> StopFrame;
    // The PAST tab's cost-change frame words, when they differ from CostChangeFrame.
    QString CostChangeFramePast;
    // How the reports and the date lists' hover texts name the sin ("Start
    // <ActivityName> Date for Period"); empty: the sin's name.
    QString ActivityName;

    // Count: two unit options, a list per unit or one list refilled for the
    // unit chosen, and the caption over the list.
    std::array<QString, 2> UnitOptionName;     // control names without the tab ending
    std::array<QString, 2> UnitOptionCaption;
    std::array<QString, 2> CountListName;      // second empty: one list for both units
    std::array<QStringList, 2> CountEntries;   // each unit's list
    QString CountLabelName;
    std::array<QString, 2> CountCaption;       // per unit
    // The unit selected when the window is made, and whenever a tab is loaded
    // unless LoadKeepsUnit is set.
    int StartUnit = 0;
    // Set when a load fills the count list for the unit the tab shows: the
    // unit options stay as the user left them. Otherwise a load shows
    // StartUnit again, so that the options and the refilled list agree.
    bool LoadKeepsUnit = false;
    // Set when the counts are money amounts: the lists show each entry with
    // this pattern ("$0") in the money mode of the moment.
    QString CountMoneyPattern;

    // False: no price-mode options and no price lists, for a sin whose count
    // is itself the money spent, rising by the yearly percentage. (A sin whose
    // prices only rise by the yearly percentage makes its own price lists.)
    bool PriceMode = true;
    // Price: the two price-mode options and the captions of the price lists.
    QString PercentOptionCaption;
    std::array<QString, 2> InitialFinalOptionCaption;   // PAST, FUTURE
    QString CostLabelName;
    QString PercentLabelName;
    QString CostCaptionDesign;                 // as the window is first shown
    QString PercentCaptionDesign;
    std::array<QString, 2> CostCaption;        // [0] yearly percent, [1] initial and final
    std::array<QString, 2> PercentCaption;
    // The entries of the initial- and final-price lists: $0.10 to $100.00 unless a sin has its own.
    std::vector<PriceRun> PriceLadder = {{2, 20, 5}, {11, 30, 10}, {13, 100, 25}, {51, 200, 50}};

    // Default list positions, the same on both tabs.
    int DefaultCount = 0;
    int DefaultInitialCost = 0;
    int DefaultFinalCost = 0;
    int DefaultPercentIncrease = 10;
    int DefaultInterestRate = 5;
    int DefaultInflationRate = 3;

    PricedReportWords Report;
};

// The inputs of one PAST or FUTURE tab.
struct PricedInputs {
    std::array<OptionButton *, 2> UnitOption{};   // [0] the first unit (packs, per day)
    std::array<ComboBox *, 2> CountList{};        // [1] null: [0] holds the chosen unit's list
    QLabel *lblCount = nullptr;
    OptionButton *OptCigPercentCostIncrease = nullptr;
    OptionButton *OptCigInitialFinalCostIncrease = nullptr;
    ComboBox *comInitialCost = nullptr;
    ComboBox *comFinalCost = nullptr;
    QLabel *lblCost = nullptr;
    QLabel *lblPercentIncrease = nullptr;

    bool OneCountList() const { return CountList[1] == nullptr; }
    int UnitShown() const { return UnitOption[1]->Value() ? 1 : 0; }
    ComboBox *CountListShown() const { return OneCountList() ? CountList[0] : CountList[UnitShown()]; }
};

// One stored period as the cost model and the reports read it.
using PricedPeriod = CostCore::PeriodInputs;
using CostCore::NearestListPosition;

class PricedSinWindow : public SinWindow {
    Q_OBJECT
public:
    PricedSinWindow(const SinInfo &info, const PricedSinDesign &design);

    const PricedSinDesign &Design() const { return m_design; }
    PricedInputs &PricedInputsOf(bool future) { return future ? inputsFut : inputsPast; }

    PricedInputs inputsPast;
    PricedInputs inputsFut;

    // ------------------------------------------------------------ per sin
    // The month row of month m of a period of n months.
    virtual ZoS_General::MonthRow MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period) = 0;
    // The period's count per day as its reports state it.
    virtual double CountPerDay(const PricedPeriod &in) const = 0;

    // ------------------------------------------------------------ inputs and storage
    // Each sin names these procedures with its own word as well
    // (LoadSmokingParametersPast, LabelMakerDrinkFut, ...).
    void InitializeSinParametersFuture() override { InitializePricedParameters(true); }
    void InitializeSinParametersPast() override { InitializePricedParameters(false); }
    void LoadSinParametersInitialFuture() override;
    void LoadSinParametersFuture() override { LoadPricedParameters(true); }
    void LoadSinParametersPast() override { LoadPricedParameters(false); }
    void LabelMakerSinPast(qint16 PeriodPast) override { LabelMakerPriced(false, PeriodPast); }
    void LabelMakerSinFut(qint16 PeriodFuture) override { LabelMakerPriced(true, PeriodFuture); }
    void SetPeriodParametersSinPast(const QString &Period) override { SetPeriodParametersPriced(false, Period); }
    void SetPeriodParametersSinFuture(const QString &Period) override { SetPeriodParametersPriced(true, Period); }
    void SetSinParametersFuture(qint16 PeriodFuture) override { SetPricedParameters(true, PeriodFuture); }
    void SetSinParametersPast(qint16 PeriodPast) override { SetPricedParameters(false, PeriodPast); }
    void GetSinParametersFuture(qint16 PeriodFuture) override { GetPricedParameters(true, PeriodFuture); }
    void GetSinParametersPast(qint16 PeriodPast) override { GetPricedParameters(false, PeriodPast); }

    // ------------------------------------------------------------ cost model
    double CostInPeriodFuture(qint16 PeriodFuture) override;
    double CumulativeCostInPeriodFuture(const QString &StartingCost, qint16 PeriodFuture,
                                        const QString &CalculateToDate) override;
    double CumulativeCostBetweenPeriodFuture(const QString &StartingCost, qint16 PeriodFuture,
                                             const QString &StartDateFut, const QString &StopDateFut) override;
    double CostInPeriodPast(qint16 PeriodPast) override;
    double CumulativeCostInPeriodPast(const QString &StartingCost, qint16 PeriodPast,
                                      const QString &CalculateToDate) override;
    double CumulativeCostBetweenPeriodPast(const QString &StartingCost, qint16 PeriodPast,
                                           const QString &StartDatePast, const QString &StopDatePast) override;
    double CostAfterLastPeriod(const QString &StartingCost, double InterestRate, const QString &StartDatePast,
                               const QString &StopDatePast) override;

    // ------------------------------------------------------------ report texts
    QString ParametersInPeriodDocFuture(qint16 PeriodFuture) override;
    QString ParametersInPeriodDocPast(qint16 PeriodPast) override;
    QString ParametersForMonthInPeriodDocFuture(qint16 PeriodFuture, bool TextType, qint16 &CurIndex,
                                                double CurCumSinCost, double CurCumSinCostWithInterest) override;
    QString ParametersForMonthInPeriodDocPast(qint16 PeriodPast, bool TextType, qint16 &CurIndex,
                                              double CurCumSinCost, double CurCumSinCostWithInterest) override;
    QString ParametersForMonthInPeriodDocBetweenPeriodsFuture(bool IsPeriod, qint16 PeriodFuture, bool TextType,
                                                              qint16 &CurIndex, double CurCumSinCost,
                                                              double CurCumSinCostWithInterest,
                                                              const QString &StartDateFut,
                                                              const QString &StopDateFut) override;
    QString ParametersForMonthInPeriodDocBetweenPeriodsPast(bool IsPeriod, qint16 PeriodPast, bool TextType,
                                                            qint16 &CurIndex, double CurCumSinCost,
                                                            double CurCumSinCostWithInterest,
                                                            const QString &StartDatePast,
                                                            const QString &StopDatePast) override;
    QString ParametersForMonthInPeriodSpdFuture(qint16 PeriodFuture, qint16 &CurIndex, double CurCumSinCost,
                                                double CurCumSinCostWithInterest) override;
    QString ParametersForMonthInPeriodSpdPast(qint16 PeriodPast, qint16 &CurIndex, double CurCumSinCost,
                                              double CurCumSinCostWithInterest) override;
    QString ParametersForMonthInPeriodSpdBetweenPeriodsFuture(bool IsPeriod, qint16 PeriodFuture,
                                                              qint16 &CurIndex, double CurCumSinCost,
                                                              double CurCumSinCostWithInterest,
                                                              const QString &StartDateFut,
                                                              const QString &StopDateFut) override;
    QString ParametersForMonthInPeriodSpdBetweenPeriodsPast(bool IsPeriod, qint16 PeriodPast, qint16 &CurIndex,
                                                            double CurCumSinCost, double CurCumSinCostWithInterest,
                                                            const QString &StartDatePast,
                                                            const QString &StopDatePast) override;
    QString CsvText(bool TextInclude) override;

    // The stored period p of a tab as the cost model reads it.
    PricedPeriod ReadPeriodInputs(bool future, qint16 period);
    // The sin's month step (its MonthRowFor) as the core walks it.
    CostCore::MonthStep Step();

protected:
    // Empties a price list and fills it with the price ladder in the present money mode.
    void FillPriceList(ComboBox *combo);
    // The entry of a price list with the amount of a stored price text, whatever
    // money mark either carries; -1 when there is none.
    static int PriceListPosition(const ComboBox *combo, const QString &stored);
    // The sin as its reports name it.
    QString ActivityName() const { return m_design.ActivityName.isEmpty() ? Info().Name : m_design.ActivityName; }
    // Line 1 of a month block goes on with these words after the month number;
    // periodMonth tells a month of a period from one outside the periods.
    virtual QString MonthResults(bool future, bool periodMonth) const;
    // The lines of period k's parameter block on its prices, between the stop
    // date and the count.
    virtual QString PriceParameterLines(bool future, qint16 k);
    // The entries a count list shows for a unit (money texts when the counts are amounts).
    QStringList CountListEntries(int unit) const;

private:
    // The twin procedures, written once for either tab.
    void LoadPricedParameters(bool future);
    void InitializePricedParameters(bool future);
    void SetPricedParameters(bool future, qint16 period);
    void GetPricedParameters(bool future, qint16 period);
    void LabelMakerPriced(bool future, qint16 period);
    void SetPeriodParametersPriced(bool future, const QString &Period);

    void BuildPricedInputs(bool future);
    void WirePricedHandlers(bool future);
    void FillPricedLists(bool future);
    void SelectPricedDefaults(bool future);
    void ShowDefaultUnitAndPriceMode(bool future);
    void UnitOptionClick(bool future, int unit);
    void PriceModeOptionClick(bool future, bool percent);

    double PricedCostInPeriod(bool future, qint16 period);
    double PricedCumulativeCostInPeriod(bool future, const QString &StartingCost, qint16 period,
                                        const QString &CalculateToDate);
    double PricedCumulativeCostBetweenPeriod(bool future, const QString &StartingCost, qint16 period,
                                             const QString &StartDate, const QString &StopDate);

    enum class Output { Document, Grid };
    QString ParameterBlock(bool future, qint16 period);
    QString PeriodMonthLines(bool future, Output out, qint16 p, bool TextType, qint16 &CurIndex,
                             CostCore::RunningTotals totals);
    QString StretchMonthLines(bool future, Output out, bool IsPeriod, qint16 p, bool TextType, qint16 &CurIndex,
                              CostCore::RunningTotals totals, const QString &StartDate, const QString &StopDate);
    QString MonthBlock(const QString &first, const QString &periodLine, const std::array<QString, 9> &v,
                       const QStringList &morePrices) const;

    PricedSinDesign m_design;
};

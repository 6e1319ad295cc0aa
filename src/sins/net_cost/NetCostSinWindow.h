#pragma once
// A net-cost sin window: a count per day or per month, as in the unit-priced
// windows, times the excess of a gross price over a reasonable price, both
// rising by the yearly percentage. Coffee and water are such windows.
//
// It is a priced sin window without the price-mode options: the count and
// its unit, the storage of a period, the cost model and the month-by-month
// walk of the reports are those of every priced sin. This class adds the two
// price lists (the gross price in comInitialCost, the reasonable price in
// comSubCost, stored in the final-price slot of a period), the guard that
// keeps the reasonable price below the gross price, the parameter lines on
// the prices and the eleven-column header. Each sin supplies a NetCostSinDesign:
// its names, the word for one unit, its default count and its month row.
#include <array>
#include <limits>

#include "sins/pattern/PricedSinWindow.h"

// The month row of a net-cost sin (ParametersForMonthCoffeeing, ...):
// (per-day option, month, months, gross price, final price, count per day,
// yearly rise, per-day flag, yearly percent, period, reasonable price).
using NetCostMonthRow = CostCore::NetCostRoutine;

// What tells one net-cost sin from another.
struct NetCostSinDesign {
    SinInfo Info;                 // Name "Coffeeing", ActivityText "Coffee Drinking", ...
    QString Unit;                 // "Coffee": one unit bought, in captions and report words
    int DefaultCount = 0;         // position in the per-day counts 1 .. 75
    NetCostMonthRow MonthRow = nullptr;
    bool DateListTips = false;    // the date lists carry "Start <activity> Date for Period"
    // Grid rows outside the periods pad their zero cost, and the "N/A" of the
    // reasonable and adjusted prices ([0] PAST, [1] FUTURE), to these widths.
    qint16 OutsideGridCostWidth = 12;
    std::array<qint16, 2> OutsideGridMorePriceWidth = {16, 16};
};

class NetCostSinWindow : public PricedSinWindow {
    Q_OBJECT
public:
    explicit NetCostSinWindow(const NetCostSinDesign &design);

    // ------------------------------------------------------------ own controls
    OptionButton *&optPerDayPast = inputsPast.UnitOption[0];
    OptionButton *&optPerMonthPast = inputsPast.UnitOption[1];
    ComboBox *&comPerPeriodPast = inputsPast.CountList[0];
    ComboBox *&comInitialCostPast = inputsPast.comInitialCost;
    ComboBox *&comSubCostPast = inputsPast.comFinalCost;
    QLabel *lblSubCostPast = nullptr;
    OptionButton *&optPerDayFut = inputsFut.UnitOption[0];
    OptionButton *&optPerMonthFut = inputsFut.UnitOption[1];
    ComboBox *&comPerPeriodFut = inputsFut.CountList[0];
    ComboBox *&comInitialCostFut = inputsFut.comInitialCost;
    ComboBox *&comSubCostFut = inputsFut.comFinalCost;
    QLabel *lblSubCostFut = nullptr;

    // ------------------------------------------------------------ loading and restoring
    // A load fills the two price lists before the tab takes its defaults.
    void LoadSinParametersFuture() override;
    void LoadSinParametersPast() override;
    // A restore also brings back the period's two prices.
    void GetSinParametersFuture(qint16 PeriodFuture) override;
    void GetSinParametersPast(qint16 PeriodPast) override;

    // ------------------------------------------------------------ month row
    // The count per day at the gross less the reasonable price of the month.
    ZoS_General::MonthRow MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period) override;
    // Counts per day; a count per month is spread over its 30.42 days.
    double CountPerDay(const PricedPeriod &in) const override;

    QString CsvText(bool TextInclude) override;

protected:
    QString MonthResults(bool future, bool periodMonth) const override;
    QString PriceParameterLines(bool future, qint16 k) override;

private:
    void BuildPriceInputs(bool future);
    void FillPriceLists(bool future);
    void RestorePrices(bool future, qint16 period);
    // The reasonable prices offered beside a gross price: $0.00, $0.05 and
    // every entry of the gross list below it.
    QStringList ReasonablePrices(bool future, double below = std::numeric_limits<double>::infinity());
    // The price guard: a gross price chosen, the reasonable list entered.
    void GrossPriceChosen(bool future);
    void ReasonableListEntered(bool future);

    NetCostMonthRow m_monthRow;
    QString m_unit;
};

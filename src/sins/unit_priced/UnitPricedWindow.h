#pragma once
// A unit-priced sin window (drinking, soliciting): a count per day or per
// month, in one count list refilled for the unit chosen, at the price of one
// unit. The inputs carry the same names in both windows; each sin adds its
// labels, its lists and words (a PricedSinDesign begun with UnitPricedDesign())
// and its month row (ParametersForMonthDrinking, ...).
#include "sins/pattern/PricedSinWindow.h"

// What the unit-priced windows show alike: the two unit options over one
// count list, the daily frame recaptioned by a unit click, the date lists'
// hover texts, the count per day written with "#,##0.00".
inline PricedSinDesign UnitPricedDesign()
{
    PricedSinDesign s;
    s.MarkWithTabWord = true;
    s.UnitClickCaptionsDailyFrame = true;
    s.DateListTips = true;
    s.UnitOptionName = {QStringLiteral("optPerDay"), QStringLiteral("optPerMonth")};
    s.UnitOptionCaption = {QStringLiteral("Per Day"), QStringLiteral("Per Month")};
    s.CountListName = {QStringLiteral("comPerPeriod"), QString()};
    s.Report.CountPattern = QStringLiteral("#,##0.00");
    return s;
}

class UnitPricedWindow : public PricedSinWindow {
    Q_OBJECT
public:
    // The month row of a unit-priced sin: (per-day option, month, months,
    // initial price, final price, count per day, yearly rise, per-day flag,
    // yearly percent, period).
    using MonthRowRoutine = CostCore::UnitPricedRoutine;

    UnitPricedWindow(const SinInfo &info, const PricedSinDesign &design, MonthRowRoutine monthRow)
        : PricedSinWindow(info, design), m_monthRow(monthRow)
    {
    }

    // ------------------------------------------------------------ own controls
    OptionButton *&optPerDayPast = inputsPast.UnitOption[0];
    OptionButton *&optPerMonthPast = inputsPast.UnitOption[1];
    ComboBox *&comPerPeriodPast = inputsPast.CountList[0];
    OptionButton *&OptCigPercentCostIncreasePast = inputsPast.OptCigPercentCostIncrease;
    OptionButton *&OptCigInitialFinalCostIncreasePast = inputsPast.OptCigInitialFinalCostIncrease;
    ComboBox *&comInitialCostPast = inputsPast.comInitialCost;
    ComboBox *&comFinalCostPast = inputsPast.comFinalCost;
    OptionButton *&optPerDayFut = inputsFut.UnitOption[0];
    OptionButton *&optPerMonthFut = inputsFut.UnitOption[1];
    ComboBox *&comPerPeriodFut = inputsFut.CountList[0];
    OptionButton *&OptCigPercentCostIncreaseFut = inputsFut.OptCigPercentCostIncrease;
    OptionButton *&OptCigInitialFinalCostIncreaseFut = inputsFut.OptCigInitialFinalCostIncrease;
    ComboBox *&comInitialCostFut = inputsFut.comInitialCost;
    ComboBox *&comFinalCostFut = inputsFut.comFinalCost;

    // Counts per day at the price of one unit in the month.
    ZoS_General::MonthRow MonthRowFor(const PricedPeriod &in, double m, double n, qint16 period) override
    {
        return CostCore::UnitPricedMonth(m_monthRow, in, m, n, period);
    }
    // Counts per day; a count per month is spread over its 30.42 days.
    double CountPerDay(const PricedPeriod &in) const override { return CostCore::CountPerDay(in); }

private:
    MonthRowRoutine m_monthRow;
};

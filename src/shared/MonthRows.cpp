/*
 * Builds each sin's month row and monthly cost from three row shapes: unit-priced (a count per day
 * times a price that moves linearly or compounds), net-cost (a count per day times the gross less
 * the reasonable price, both compounding) and daily-cost (a money amount per day that compounds).
 * Every public ParametersForMonth function forwards to one of the three private builders and drops
 * the arguments its shape does not use. The Smoking one first turns cigarettes into packs and
 * writes the packs back through PerDay. Prices move by CompoundCost or LinearCost, and the
 * MonthlyCost functions return unformatted doubles from the same days-per-month factor.
 */
#include "shared/MonthRows.h"

#include "platform/NumberFormat.h"

#include <cmath>

namespace ZoS_General {

namespace {

const QString QuantityPattern = QStringLiteral("##.00");
const QString MoneyPattern = QStringLiteral("$#,##0.00");

// Price * count per day * days in the month, multiplied in this order.
double PriceTimesCount(double Price, double Count)
{
    // Example: price 5.00 and 2 per day give 5.00 * 2 * 30.42 = 304.20 for the month.
    return Price * Count * DaysPerMonth;
}

// A count per day times a unit price that moves by the period's price model.
MonthRow UnitPricedRow(double Month, double Months, double InitialCost, double FinalCost,
                       double PerDay, double YearlyRate, bool PercentMode)
{
    // Row 0 and cells 3 to 5 of row 1 stay empty in this shape.
    MonthRow row;
    row(1, 0) = Platform::Format(PerDay, QuantityPattern);
    // With PercentMode the price compounds from InitialCost and FinalCost is not used; otherwise
    // it moves in a straight line, e.g. InitialCost 4, FinalCost 6, Month 6 of Months 12 gives
    // 5.00.
    const double price = PercentMode ? CompoundCost(InitialCost, Month, YearlyRate)
                                     : LinearCost(InitialCost, FinalCost, Month, Months);
    row(1, 1) = Platform::Format(price, MoneyPattern);
    // The month cost is computed from the unrounded price, not from the two-decimal text in cell
    // 1.
    row(1, 2) = Platform::Format(PriceTimesCount(price, PerDay), MoneyPattern);
    return row;
}

// A count per day times the gross price less the reasonable price, both
// rising by the yearly percentage.
MonthRow NetCostRow(double Month, double GrossCost, double PerDay, double YearlyRate,
                    double ReasonableCost)
{
    MonthRow row;
    row(1, 0) = Platform::Format(PerDay, QuantityPattern);
    // Both prices get the same factor, so the difference equals the compounded difference: gross
    // 3.00 and reasonable 1.00 at a yearly rate of 0.12 in month 1 give 3.03, 1.01 and 2.02.
    const double gross = CompoundCost(GrossCost, Month, YearlyRate);
    const double reasonable = CompoundCost(ReasonableCost, Month, YearlyRate);
    row(1, 1) = Platform::Format(gross, MoneyPattern);
    row(1, 4) = Platform::Format(reasonable, MoneyPattern);
    row(1, 5) = Platform::Format(gross - reasonable, MoneyPattern);
    // Continuing the example with 2 per day: 2.02 * 2 * 30.42 = 122.8968, shown as "$122.90"; cell
    // 3 stays empty.
    row(1, 2) = Platform::Format(PriceTimesCount(gross - reasonable, PerDay), MoneyPattern);
    return row;
}

// A money amount per day rising by the yearly percentage.
MonthRow DailyCostRow(double Month, double DailyCost, double YearlyRate)
{
    MonthRow row;
    // Cell 0 keeps the entered daily amount before any growth, while cells 1 and 2 use the
    // compounded amount.
    row(1, 0) = Platform::Format(DailyCost, QuantityPattern);
    const double daily = CompoundCost(DailyCost, Month, YearlyRate);
    row(1, 1) = Platform::Format(daily, MoneyPattern);
    // Example: a daily cost of 10 with a yearly rate of 0 gives "$10.00" and 10 * 30.42 =
    // "$304.20".
    row(1, 2) = Platform::Format(daily * DaysPerMonth, MoneyPattern);
    return row;
}

} // namespace

double PacksFromDaily(bool PacksMode, double PerDay)
{
    // With PacksMode false PerDay counts cigarettes, e.g. 30 a day gives 1.5 packs.
    return PacksMode ? PerDay : PerDay / CigarettesPerPack;
}

double CompoundCost(double Cost, double Month, double YearlyRate)
{
    // Month 2.5 becomes 2 and 3.5 becomes 4; a Month of 0, a negative one or NaN counts as one
    // month, so growth is applied at least once.
    const double rounded = std::nearbyint(Month); // halves to the even neighbour
    const qint64 months = rounded >= 1.0 ? qint64(rounded) : 1;
    // The yearly rate is a fraction here (0.12 for twelve percent), giving 1.01 a month.
    const double factor = YearlyRate / 12.0 + 1.0;
    // The first month is applied here, which is why the loop starts at 1; Cost 100 at 0.12 for
    // Month 3 gives 100 * 1.01^3 = 103.0301.
    double value = factor * Cost;
    for (qint64 i = 1; i < months; ++i)
        value = factor * value;
    return value;
}

double LinearCost(double InitialCost, double FinalCost, double Month, double Months)
{
    // Guards the division below; without it a period of no months would divide by zero.
    if (Months == 0.0)
        return FinalCost;
    // Month 3 of 12 from 4 to 6 gives 4 + 2 * 3 / 12 = 4.5; a Month past Months carries the line
    // on beyond FinalCost (Month 24 gives 8).
    return InitialCost + (FinalCost - InitialCost) * Month / Months;
}

double MonthlyCostSmoking(double CostPerPack, double PacksPerDay)
{
    // Same product as PriceTimesCount, with the pack price as the price and packs per day as the
    // count.
    return CostPerPack * PacksPerDay * DaysPerMonth;
}

MonthRow ParametersForMonthSmoking(double Month, double Months, double InitialCost,
                                   double FinalCost, double &PerDay, double YearlyRate,
                                   bool PacksMode, bool PercentMode, qint16 /*Period*/)
{
    // A pack is priced like any unit: the smoking row is the unit-priced row
    // on packs per day (price * packs * days, as MonthlyCostSmoking).
    const double packs = PacksFromDaily(PacksMode, PerDay);
    // The caller's variable now holds packs; passing it back with PacksMode false would divide by
    // 20 a second time.
    PerDay = packs;
    return UnitPricedRow(Month, Months, InitialCost, FinalCost, packs, YearlyRate, PercentMode);
}

// --- Unit-priced ---

MonthRow ParametersForMonthDrinking(bool, double Month, double Months, double InitialCost,
                                    double FinalCost, double PerDay, double YearlyRate, bool,
                                    bool PercentMode, qint16)
{
    return UnitPricedRow(Month, Months, InitialCost, FinalCost, PerDay, YearlyRate, PercentMode);
}

MonthRow ParametersForMonthSoliciting(bool, double Month, double Months, double InitialCost,
                                      double FinalCost, double PerDay, double YearlyRate, bool,
                                      bool PercentMode, qint16)
{
    return UnitPricedRow(Month, Months, InitialCost, FinalCost, PerDay, YearlyRate, PercentMode);
}

// The bool is ignored; Price is taken as given, with no growth applied.
double MonthlyCostDrinking(bool, double Price, double Count) { return PriceTimesCount(Price, Count); }
double MonthlyCostSoliciting(bool, double Price, double Count) { return PriceTimesCount(Price, Count); }

// --- Net-cost ---

MonthRow ParametersForMonthCoffeeing(bool, double Month, double, double InitialCost, double,
                                     double PerDay, double YearlyRate, bool, bool, qint16,
                                     double ReasonableCost)
{
    return NetCostRow(Month, InitialCost, PerDay, YearlyRate, ReasonableCost);
}

MonthRow ParametersForMonthWatering(bool, double Month, double, double InitialCost, double,
                                    double PerDay, double YearlyRate, bool, bool, qint16,
                                    double ReasonableCost)
{
    return NetCostRow(Month, InitialCost, PerDay, YearlyRate, ReasonableCost);
}

double MonthlyCostCoffeeing(bool, double Price, double Count) { return PriceTimesCount(Price, Count); }
double MonthlyCostWatering(bool, double Price, double Count) { return PriceTimesCount(Price, Count); }

// --- Daily-cost ---

MonthRow ParametersForMonthGambling(bool, double Month, double, double DailyCost, double YearlyRate,
                                    bool, qint16)
{
    return DailyCostRow(Month, DailyCost, YearlyRate);
}

MonthRow ParametersForMonthJailing(bool, double Month, double, double DailyCost, double YearlyRate,
                                   bool, qint16)
{
    return DailyCostRow(Month, DailyCost, YearlyRate);
}

MonthRow ParametersForMonthDrugging(bool, double Month, double, double DailyCost, double YearlyRate,
                                    bool, qint16)
{
    return DailyCostRow(Month, DailyCost, YearlyRate);
}

MonthRow ParametersForMonthSlothing(bool, double Month, double, double DailyCost, double YearlyRate,
                                    bool, qint16)
{
    return DailyCostRow(Month, DailyCost, YearlyRate);
}

MonthRow ParametersForMonthTobaccoing(bool, double Month, double, double DailyCost, double YearlyRate,
                                      bool, qint16)
{
    return DailyCostRow(Month, DailyCost, YearlyRate);
}

MonthRow ParametersForMonthInterring(bool, double Month, double, double DailyCost, double YearlyRate,
                                     bool, qint16)
{
    return DailyCostRow(Month, DailyCost, YearlyRate);
}

MonthRow ParametersForMonthShopping(bool, double Month, double, double DailyCost, double YearlyRate,
                                    bool, qint16)
{
    return DailyCostRow(Month, DailyCost, YearlyRate);
}

// DailyCost is used without growth, so this equals the row's cell 2 only at a yearly rate of 0,
// since CompoundCost always applies at least one month.
double MonthlyCostGambling(bool, double DailyCost) { return DailyCost * DaysPerMonth; }
double MonthlyCostJailing(bool, double DailyCost) { return DailyCost * DaysPerMonth; }
double MonthlyCostDrugging(bool, double DailyCost) { return DailyCost * DaysPerMonth; }
double MonthlyCostSlothing(bool, double DailyCost) { return DailyCost * DaysPerMonth; }
double MonthlyCostTobaccoing(bool, double DailyCost) { return DailyCost * DaysPerMonth; }
double MonthlyCostInterring(bool, double DailyCost) { return DailyCost * DaysPerMonth; }
double MonthlyCostShopping(bool, double DailyCost) { return DailyCost * DaysPerMonth; }

} // namespace ZoS_General

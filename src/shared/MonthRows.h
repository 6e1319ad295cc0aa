#pragma once
// Month rows: one month of one period turned into texts. Row 0 is empty; in
// row 1, cell 0 holds the daily quantity ("##.00"), cell 1 the unit price in
// that month and cell 2 the month's cost (both "$#,##0.00", always with "$").
// The net-cost rows also hold the reasonable price in cell 4 and the gross
// less reasonable price in cell 5. Readers convert a cell back with
// Platform::ToNumber, so month costs add up rounded to cents.
#include <QString>
#include <QtGlobal>

namespace ZoS_General {

constexpr double DaysPerMonth = 30.42;
constexpr double CigarettesPerPack = 20.0;

struct MonthRow {
    QString Cell[2][6];
    QString &operator()(int r, int c) { return Cell[r][c]; }
    const QString &operator()(int r, int c) const { return Cell[r][c]; }
};

// --- Helpers shared by the rows ---

// PerDay packs, or PerDay cigarettes as packs.
double PacksFromDaily(bool PacksMode, double PerDay);

// Cost after n months at YearlyRate / 12 a month, n being Month rounded to
// the nearest integer (halves to even) but at least 1; multiplied month by month.
double CompoundCost(double Cost, double Month, double YearlyRate);

// InitialCost + (FinalCost - InitialCost) * Month / Months. A period of no
// months has only its final cost.
double LinearCost(double InitialCost, double FinalCost, double Month, double Months);

// CostPerPack * PacksPerDay * DaysPerMonth.
double MonthlyCostSmoking(double CostPerPack, double PacksPerDay);

// --- Smoking ---
// PerDay is read in the unit PacksMode names and replaced by packs per day.
// Period is the period's number; it does not change the row.
MonthRow ParametersForMonthSmoking(double Month, double Months, double InitialCost,
                                   double FinalCost, double &PerDay, double YearlyRate,
                                   bool PacksMode, bool PercentMode, qint16 Period);

// --- Unit-priced sins: a count per day times a unit price ---
// PerDayOption, PerDayMode and Period do not change the row.
MonthRow ParametersForMonthDrinking(bool PerDayOption, double Month, double Months,
                                    double InitialCost, double FinalCost, double PerDay,
                                    double YearlyRate, bool PerDayMode, bool PercentMode,
                                    qint16 Period);
MonthRow ParametersForMonthSoliciting(bool PerDayOption, double Month, double Months,
                                      double InitialCost, double FinalCost, double PerDay,
                                      double YearlyRate, bool PerDayMode, bool PercentMode,
                                      qint16 Period);
// Price * Count * DaysPerMonth.
double MonthlyCostDrinking(bool PerDayOption, double Price, double Count);
double MonthlyCostSoliciting(bool PerDayOption, double Price, double Count);

// --- Net-cost sins: a count per day times the gross less the reasonable price ---
// Both prices rise by YearlyRate; FinalCost, PercentMode, PerDayOption,
// PerDayMode and Period do not change the row.
MonthRow ParametersForMonthCoffeeing(bool PerDayOption, double Month, double Months,
                                     double InitialCost, double FinalCost, double PerDay,
                                     double YearlyRate, bool PerDayMode, bool PercentMode,
                                     qint16 Period, double ReasonableCost);
MonthRow ParametersForMonthWatering(bool PerDayOption, double Month, double Months,
                                    double InitialCost, double FinalCost, double PerDay,
                                    double YearlyRate, bool PerDayMode, bool PercentMode,
                                    qint16 Period, double ReasonableCost);
double MonthlyCostCoffeeing(bool PerDayOption, double Price, double Count);
double MonthlyCostWatering(bool PerDayOption, double Price, double Count);

// --- Daily-cost sins: a money amount per day ---
// DailyCost rises by YearlyRate; PerDayOption, Months, PerDayMode and Period
// do not change the row.
MonthRow ParametersForMonthGambling(bool PerDayOption, double Month, double Months,
                                    double DailyCost, double YearlyRate, bool PerDayMode,
                                    qint16 Period);
MonthRow ParametersForMonthJailing(bool PerDayOption, double Month, double Months,
                                   double DailyCost, double YearlyRate, bool PerDayMode,
                                   qint16 Period);
MonthRow ParametersForMonthDrugging(bool PerDayOption, double Month, double Months,
                                    double DailyCost, double YearlyRate, bool PerDayMode,
                                    qint16 Period);
MonthRow ParametersForMonthSlothing(bool PerDayOption, double Month, double Months,
                                    double DailyCost, double YearlyRate, bool PerDayMode,
                                    qint16 Period);
MonthRow ParametersForMonthTobaccoing(bool PerDayOption, double Month, double Months,
                                      double DailyCost, double YearlyRate, bool PerDayMode,
                                      qint16 Period);
MonthRow ParametersForMonthInterring(bool PerDayOption, double Month, double Months,
                                     double DailyCost, double YearlyRate, bool PerDayMode,
                                     qint16 Period);
MonthRow ParametersForMonthShopping(bool PerDayOption, double Month, double Months,
                                    double DailyCost, double YearlyRate, bool PerDayMode,
                                    qint16 Period);
// DailyCost * DaysPerMonth.
double MonthlyCostGambling(bool PerDayOption, double DailyCost);
double MonthlyCostJailing(bool PerDayOption, double DailyCost);
double MonthlyCostDrugging(bool PerDayOption, double DailyCost);
double MonthlyCostSlothing(bool PerDayOption, double DailyCost);
double MonthlyCostTobaccoing(bool PerDayOption, double DailyCost);
double MonthlyCostInterring(bool PerDayOption, double DailyCost);
double MonthlyCostShopping(bool PerDayOption, double DailyCost);

} // namespace ZoS_General

#pragma once
// Small helpers the period engine's routines share: month arithmetic on
// month labels, reading list entries, money texts of the result boxes and
// the "set and switched on" test of a period.
#include <QString>
#include <QtGlobal>

namespace Platform { class ComboBox; }

namespace EngineUtil {

// ---- months
// A month as one number (year x 12 + month - 1). A label whose first letters
// name no month counts as month 0 (December of the year before), as every
// month computation of the program does. Throws Platform::ConversionError
// when the label has no year.
int MonthIndex(const QString &label);
// The label of a month number; Platform::OverflowError when the year does
// not fit 16 bits.
QString LabelAt(int index);
QString AddMonths(const QString &label, int months);
QString AddYears(const QString &label, int years);
// Months from a to b, signed: 0 for the same month, 1 for the month after.
int MonthsFromTo(const QString &a, const QString &b);
// True for a text written exactly as the program writes months ("Mar - 2008").
bool IsMonthLabel(const QString &text);
int PresentIndex();

// ---- lists
// Entry i of a list, or the empty text when there is none.
QString ListEntry(const Platform::ComboBox *combo, int i);
// First entry equal to text, or -1.
int FindEntry(const Platform::ComboBox *combo, const QString &text);
// Shows entry i (the list's Text becomes that entry).
void ShowEntry(Platform::ComboBox *combo, int i);
// The position of a month in a list of months in order, the month inserted
// where it belongs when the list lacks it: between the list's ends always,
// beyond them only when beyondEnds is true. -1 when it is not held (or is no
// month).
int HoldMonth(Platform::ComboBox *combo, const QString &month, bool beyondEnds);

// ---- money texts of the result boxes
QString MoneyText(double value);                    // "$#,###,##0"
// The amount of a money text (euro sign, "$" and group separators allowed);
// 0 and *ok false when it is no number.
double MoneyValue(const QString &text, bool *ok = nullptr);
// A number written as text, the way an amount is handed on unrounded.
QString NumberText(double value);

// ---- periods
// Period k of SinTab t is set and switched on.
bool SetAndOn(int k, int t);
// The lowest / highest such period of t, or 0 when there is none.
qint16 FirstSetAndOn(int t);
qint16 LastSetAndOn(int t);

} // namespace EngineUtil

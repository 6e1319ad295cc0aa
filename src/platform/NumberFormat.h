#pragma once
// Number formatting with the calculator's format patterns.
//
// A pattern is an optional literal prefix, a digit part and an optional
// literal suffix, e.g. "$#,##0.00", "##.00", "0%", or a prefix of the euro
// sign or the letter "e" in place of "$".
//   "0"  a digit always shown          "#"  a digit shown only when significant
//   ","  thousands grouping            "."  the decimal point
//   "%"  (in the prefix or suffix) the value is shown times 100
// The value is first written with 15 significant digits, and that decimal is
// rounded half away from zero to the pattern's decimals, so 610.935 with
// "$0.00" gives "$610.94" although the stored double lies just below the half.
// A negative amount carries its minus first ("-$2"); an amount that rounds to
// zero carries none.
#include <QString>

namespace Platform {

QString Format(double value, const QString &pattern);

} // namespace Platform

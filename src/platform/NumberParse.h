#pragma once
// Text to number, and 16-bit integers, the way the calculator's lists and
// result boxes need them.
#include <QString>
#include <QtGlobal>
#include <stdexcept>

namespace Platform {

// A text that is no number where a number is required.
struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A 16-bit figure (a month count, a year, a list position) out of range.
struct OverflowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Loose conversion of the texts the program shows: blanks around the text,
// a sign, one "$" (before or after the sign), grouping commas in the whole
// part, a decimal point, an exponent, and one trailing "%" (the number before
// it is returned: "5%" reads 5). "$1,234.50" reads 1234.5.
// A text that is no number (the empty text too) gives 0 and *ok = false.
double ToNumber(const QString &text, bool *ok = nullptr);

// As ToNumber, but a text that is no number throws ConversionError.
double ToNumberOrThrow(const QString &text);

// The number at the start of a text, as far as it reads as one, and 0 when
// none does: "5%" gives 5, "12 packs" gives 12, "" and "n/a" give 0.
double LeadingNumber(const QString &text);

// A real number rounded to a 16-bit integer (halves to the even neighbour),
// or an integer checked to fit; OverflowError outside -32768..32767.
qint16 CheckedInt16(double value);
qint16 CheckedInt16(qint64 value);
inline qint16 CheckedInt16(int value) { return CheckedInt16(qint64(value)); }

// 16-bit arithmetic with overflow reported as OverflowError.
qint16 Add16(qint16 a, qint16 b);
qint16 Sub16(qint16 a, qint16 b);
qint16 Mul16(qint16 a, qint16 b);

} // namespace Platform

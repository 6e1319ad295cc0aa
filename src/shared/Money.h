#pragma once
// Money texts: an amount with "$" in front, or after the switch to euros the
// euro sign (lists, result boxes, grid rows) or the letter "e" (document and
// tab-separated report texts). Readers strip the euro mark and convert the
// rest with Platform::ToNumber, which takes the "$" and grouping commas.
#include <QString>
#include <QtGlobal>

namespace ZoS_General {

inline constexpr QChar EuroSign = QChar(0x20AC); // the euro sign
inline constexpr QChar EuroLetter = QChar(u'e'); // its stand-in in report texts

// Value formatted with Fmt (a pattern starting with "$"); in euro mode
// (DollarMode False) the pattern's first character becomes the euro sign.
// A Value text that is no number is returned unchanged.
QString FormatMoney(double Value, const QString &Fmt);
QString FormatMoney(const QString &Value, const QString &Fmt);

// As FormatMoney, with the letter "e" in place of the euro sign.
QString FormatMoneyText(double Value, const QString &Fmt);
QString FormatMoneyText(const QString &Value, const QString &Fmt);

// Text without one leading euro sign / one leading "e" (also right after the
// minus of a negative amount: "-e2" gives "-2"); otherwise unchanged.
QString StripEuroSign(const QString &Text);
QString StripEuroLetter(const QString &Text);

// Appends blanks to Text until it is Width characters long; a longer text is
// left as it is. Text holds the result as well.
QString PadRight(QString &Text, qint16 Width);

} // namespace ZoS_General

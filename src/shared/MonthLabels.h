#pragma once
// Month labels ("Mar - 2007"): the only form in which months travel through
// the program. Made, taken apart, counted and listed here.
#include <QString>
#include <QtGlobal>

class QComboBox;

namespace ZoS_General {

// "Jan - " .. "Dec - " for 1..12 followed by Year as written. Month -1 gives
// "Nov - ", 0 "Dec - " and 13 "Jan - ", with Year unchanged (the caller moves
// the year itself); any other Month gives the empty text.
QString MakeMonthLabel(qint16 Month, qint16 Year);

// 1..12 from the label's first three letters, any case; 0 when they name no
// month (the empty label included).
qint16 GetMonthNumber(const QString &Label);

// The year in the label's last four characters. Throws
// Platform::ConversionError when they are no number and
// Platform::OverflowError when it does not fit 16 bits.
qint16 GetYearNumber(const QString &Label);

// Months from StartLabel to StopLabel, both counted: 1 for the same month,
// 0 for a stop one month before the start, negative further back. 16-bit:
// throws Platform::OverflowError when the count does not fit, and
// Platform::ConversionError for a label without a year.
qint16 MonthsInclusive(const QString &StartLabel, const QString &StopLabel);

// Fills Combo with StartLabel, the labels every StepMonths months after it
// while they lie before StopLabel, and StopLabel, then reselects the text the
// list showed before (else entry 0). With ClearFirst False the old entries
// stay behind the new ones; a new label other than StartLabel that is already
// listed is skipped. Throws as MonthsInclusive does, before the list changes.
void FillDateCombo(bool ClearFirst, QComboBox *Combo, const QString &StartLabel,
                   const QString &StopLabel, qint16 StepMonths);

// The label of the present month (Platform::Today()) and of the month after it.
QString PresentMonthLabel();
QString MonthAfterPresentLabel();

} // namespace ZoS_General

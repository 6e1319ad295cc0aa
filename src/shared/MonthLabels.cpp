/*
 * Builds and reads month labels: a three-letter prefix with " - " followed by the year digits. It
 * also fills combo boxes with runs of such labels. The reading functions take the first three
 * letters and the last four characters. MonthsInclusive and FillDateCombo both count month spans
 * from these, using checked 16-bit arithmetic. The present-month helpers read the platform clock.
 */
#include "shared/MonthLabels.h"

#include "platform/Clock.h"
#include "platform/NumberParse.h"

#include <QComboBox>
#include <QSet>
#include <QStringList>

#include <charconv>
#include <cstring>

namespace ZoS_General {

namespace {

const char *const MonthPrefix[12] = {
    "Jan - ", "Feb - ", "Mar - ", "Apr - ", "May - ", "Jun - ",
    "Jul - ", "Aug - ", "Sep - ", "Oct - ", "Nov - ", "Dec - ",
};

const char *const MonthAbbreviation[12] = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
};

// A combo box's Text: the typed text of an editable box, else the selected entry.
QString ComboText(const QComboBox *combo)
{
    return combo->currentText();
}

int FindEntry(const QComboBox *combo, const QString &text)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text)
            return i;
    }
    return -1;
}

} // namespace

QString MakeMonthLabel(qint16 Month, qint16 Year)
{
    int index;
    // Months 0, -1 and 13 wrap to December, November and January, with the year left as passed;
    // the caller must supply the adjusted year. Any other value outside 1 to 12 gives the empty
    // text.
    if (Month >= 1 && Month <= 12)
        index = Month - 1;
    else if (Month == -1)
        index = 10;
    else if (Month == 0)
        index = 11;
    else if (Month == 13)
        index = 0;
    else
        return QString();
    char text[16];
    // Only the six prefix characters are copied, with no terminator. to_chars writes the year
    // straight after, and the length is taken from its end pointer. A signed 16-bit year needs at
    // most six digits and sign, which fits the buffer.
    std::memcpy(text, MonthPrefix[index], 6);
    const auto end = std::to_chars(text + 6, text + sizeof text, int(Year)).ptr;
    return QString::fromLatin1(text, end - text);
}

qint16 GetMonthNumber(const QString &Label)
{
    // The match ignores case; a label with no known abbreviation gives 0.
    const QString part = Label.left(3).toUpper();
    for (int i = 0; i < 12; ++i) {
        if (part == QLatin1String(MonthAbbreviation[i]))
            return qint16(i + 1);
    }
    return 0;
}

qint16 GetYearNumber(const QString &Label)
{
    return Platform::CheckedInt16(Platform::ToNumberOrThrow(Label.right(4).toUpper()));
}

qint16 MonthsInclusive(const QString &StartLabel, const QString &StopLabel)
{
    using namespace Platform;
    const qint16 mA = GetMonthNumber(StartLabel);
    const qint16 yA = GetYearNumber(StartLabel);
    const qint16 mB = GetMonthNumber(StopLabel);
    const qint16 yB = GetYearNumber(StopLabel);
    // Both ends count. For example, November of one year to February of the next gives 12 + (2 -
    // 11) + 1 = 4.
    return Add16(Add16(Mul16(Sub16(yB, yA), 12), Sub16(mB, mA)), 1);
}

void FillDateCombo(bool ClearFirst, QComboBox *Combo, const QString &StartLabel,
                   const QString &StopLabel, qint16 StepMonths)
{
    using namespace Platform;
    const qint16 startMonth = GetMonthNumber(StartLabel);
    const qint16 startYear = GetYearNumber(StartLabel);
    const qint16 stopMonth = GetMonthNumber(StopLabel);
    const qint16 stopYear = GetYearNumber(StopLabel);
    // Unlike MonthsInclusive, span leaves out the end: the same November-to-February range gives
    // 3.
    const qint16 span = Add16(Mul16(Sub16(stopYear, startYear), 12), Sub16(stopMonth, startMonth));

    // The text is read before any clearing, so the previous choice can be selected again
    // afterwards.
    const QString remembered = ComboText(Combo);
    if (ClearFirst)
        Combo->clear();

    // A step below one month would never reach the stop: list both ends only.
    const bool stepped = StepMonths >= 1 && double(span) / double(StepMonths) > 1.0;
    // The start label is always inserted at the top, without checking whether the list already
    // holds it.
    Combo->insertItem(0, StartLabel);
    if (!stepped) {
        if (StopLabel != StartLabel)
            Combo->insertItem(1, StopLabel);
    } else {
        // The new labels go in after the first in one insertion; a label the
        // list already holds (or has just been given) is not listed twice.
        QSet<QString> listed;
        listed.reserve(Combo->count() + span / StepMonths + 2);
        for (int i = 0; i < Combo->count(); ++i)
            listed.insert(Combo->itemText(i));
        QStringList added;
        auto insertUnlessListed = [&](const QString &label) {
            if (!listed.contains(label)) {
                listed.insert(label);
                added << label;
            }
        };
        qint16 month = startMonth;
        qint16 year = startYear;
        // The condition k * StepMonths < span keeps stepped labels strictly before the stop. From
        // November with step 1 and span 3, this adds December and January; February then comes
        // from the stop label.
        for (int k = 1; k * StepMonths < span; ++k) {
            month = qint16(month + StepMonths);
            // A loop rather than one subtraction, so steps longer than a year still reduce to a
            // month from 1 to 12.
            while (month > 12) {
                month = qint16(month - 12);
                year = Add16(year, 1);
            }
            insertUnlessListed(MakeMonthLabel(month, year));
        }
        insertUnlessListed(StopLabel);
        // Insertion at index 1 puts the run between the start label and any older entries, in the
        // order stepped months, then stop.
        Combo->insertItems(1, added);
    }

    const int found = FindEntry(Combo, remembered);
    // A remembered text that is no longer listed falls back to the first entry, the start label.
    const int index = found >= 0 ? found : 0;
    Combo->setCurrentIndex(index);
    // An editable box shows its own edit text, so it is set to match the selected entry.
    if (Combo->isEditable())
        Combo->setEditText(Combo->itemText(index));
}

QString PresentMonthLabel()
{
    const QDate today = Platform::Today();
    return MakeMonthLabel(qint16(today.month()), Platform::CheckedInt16(today.year()));
}

QString MonthAfterPresentLabel()
{
    const QDate today = Platform::Today();
    // December wraps to January of the following year.
    if (today.month() == 12)
        return MakeMonthLabel(1, Platform::CheckedInt16(today.year() + 1));
    return MakeMonthLabel(qint16(today.month() + 1), Platform::CheckedInt16(today.year()));
}

} // namespace ZoS_General

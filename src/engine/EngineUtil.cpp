/*
 * Month labels are turned into one running month number, so that adding, subtracting and comparing
 * months is integer arithmetic; LabelAt turns a number back into a label. The list helpers read,
 * find and show entries of a month combo box by index, and HoldMonth inserts a missing month into
 * an ordered month list. The money and number texts format the result boxes' amounts. The period
 * tests read the shared PeriodSet and PeriodIncluded arrays for one period of one tab.
 */
#include "engine/EngineUtil.h"

#include <QRegularExpression>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/NumberParse.h"
#include "shared/Money.h"
#include "shared/MonthLabels.h"
#include "shared/SharedState.h"

namespace EngineUtil {

using namespace ZoS_General;

int MonthIndex(const QString &label)
{
    // If the month part gives 3 and the year 2008, the index is 2008 * 12 + 3 - 1 = 24098, so
    // consecutive months differ by exactly 1, also across a year boundary.
    return int(GetYearNumber(label)) * 12 + int(GetMonthNumber(label)) - 1;
}

QString LabelAt(int index)
{
    // Division rounds toward zero, so negative indices take a floored year: -1 gives year -((11 +
    // 1) / 12) = -1 and month -1 + 12 + 1 = 12. Index 24101 gives year 2008 and month 6.
    const int year = index >= 0 ? index / 12 : -((11 - index) / 12);
    const int month = index - year * 12 + 1;
    return MakeMonthLabel(qint16(month), Platform::CheckedInt16(year));
}

QString AddMonths(const QString &label, int months)
{
    return LabelAt(MonthIndex(label) + months);
}

QString AddYears(const QString &label, int years)
{
    return AddMonths(label, years * 12);
}

int MonthsFromTo(const QString &a, const QString &b)
{
    return MonthIndex(b) - MonthIndex(a);
}

bool IsMonthLabel(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Z][a-z]{2} - [0-9]{4}$"));
    // The pattern checks the shape, the month number rejects unknown month names, and the round
    // trip through MakeMonthLabel rejects any text the program would write differently.
    return form.match(text).hasMatch() && GetMonthNumber(text) != 0
           && MakeMonthLabel(GetMonthNumber(text), GetYearNumber(text)) == text;
}

int PresentIndex()
{
    const QDate today = Platform::Today();
    // Uses the same numbering as MonthIndex, so the result compares directly with the index of any
    // label.
    return today.year() * 12 + today.month() - 1;
}

QString ListEntry(const Platform::ComboBox *combo, int i)
{
    // Out-of-range indices, including -1 from FindEntry, give the empty text instead of reaching
    // List.
    if (i < 0 || i >= combo->ListCount())
        return QString();
    return combo->List(i);
}

int FindEntry(const Platform::ComboBox *combo, const QString &text)
{
    for (int i = 0; i < combo->ListCount(); ++i) {
        if (combo->List(i) == text)
            return i;
    }
    return -1;
}

void ShowEntry(Platform::ComboBox *combo, int i)
{
    combo->SetListIndex(i);
    // An editable box gets its edit text set as well, so the entry is also what the box shows.
    if (combo->isEditable())
        combo->setEditText(combo->List(i));
}

int HoldMonth(Platform::ComboBox *combo, const QString &month, bool beyondEnds)
{
    const int found = FindEntry(combo, month);
    const int count = combo->ListCount();
    // An entry already present is returned as it is. On an empty list or a non-month, found is -1
    // and that is returned.
    if (found >= 0 || count == 0 || !IsMonthLabel(month))
        return found;
    const int m = MonthIndex(month);
    const int first = MonthIndex(combo->List(0));
    const int last = MonthIndex(combo->List(count - 1));
    // The direction is read from the two ends only; a one-entry list counts as ascending.
    const bool ascending = first <= last;
    if (!beyondEnds && (m < qMin(first, last) || m > qMax(first, last)))
        return -1;
    int position = 0;
    // Walks to the first entry that does not come before m in the list's direction. For Jan-2000,
    // Jan-2001, Jan-2002 and Jun-2001, it stops at position 2.
    while (position < count &&
           (ascending ? MonthIndex(combo->List(position)) < m : MonthIndex(combo->List(position)) > m))
        ++position;
    // The list grows by one entry, so entries at or after the returned position move one place
    // down.
    combo->AddItem(month, position);
    return position;
}

QString MoneyText(double value)
{
    return FormatMoney(value, QStringLiteral("$#,###,##0"));
}

double MoneyValue(const QString &text, bool *ok)
{
    return Platform::ToNumber(StripEuroSign(text), ok);
}

QString NumberText(double value)
{
    // Fifteen significant digits keep the amount without the rounding that MoneyText applies.
    return QString::number(value, 'g', 15);
}

bool SetAndOn(int k, int t)
{
    // Both arrays are indexed [period][tab]; a period counts only when it has been set and its
    // ribbon is switched on.
    return PeriodSet[k][t] && PeriodIncluded[k][t];
}

qint16 FirstSetAndOn(int t)
{
    // Periods run from 1 to PeriodCount; 0 is free to mean none.
    for (int k = 1; k <= PeriodCount; ++k) {
        if (SetAndOn(k, t))
            return qint16(k);
    }
    return 0;
}

qint16 LastSetAndOn(int t)
{
    for (int k = PeriodCount; k >= 1; --k) {
        if (SetAndOn(k, t))
            return qint16(k);
    }
    return 0;
}

} // namespace EngineUtil

/*
 * Today() returns a date fixed by SetToday, or else the system clock's date.
 */
#include "platform/Clock.h"

namespace Platform {

namespace {
// Default-constructed invalid, so Today() follows the clock until SetToday stores a valid date.
QDate g_fixedToday;
}

QDate Today()
{
    return g_fixedToday.isValid() ? g_fixedToday : QDate::currentDate();
}

void SetToday(const QDate &date)
{
    g_fixedToday = date;
}

} // namespace Platform

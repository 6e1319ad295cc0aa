#pragma once
// The one source of "today" for the whole program: the present month of every
// date list and total comes from here, so tests can set it.
#include <QDate>

namespace Platform {

// The system clock's date, or the date set with SetToday.
QDate Today();

// Fixes Today() to `date`; an invalid date returns to the system clock.
void SetToday(const QDate &date);

} // namespace Platform

#pragma once
#include "system/ical_module.h"

namespace jk {

// Days since 1 January 1970 of a date of the Gregorian calendar, and back.
long long daysFromCivil(int year, int month, int day);
CalendarDate civilFromDays(long long days);

}  // namespace jk

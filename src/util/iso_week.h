#pragma once
#include "util/week_start.h"

namespace jk {

// Weeks as ISO 8601 counts them: a week runs from Monday to Sunday, and week 1 of a year is the
// one that holds its first Thursday, so that the first days of January may lie in week 52 or 53
// of the year before and the last days of December in week 1 of the next. Dates are of the
// Gregorian calendar, with a day beyond the month's end (or 0 and below) counted on into the
// next month (or back into the one before).

// The days from 1 January 1 to the date.
long dayCount(int year, int month, int day);
// The ISO week (1..53) of the date.
int isoWeek(int year, int month, int day);
// The ISO week of the Monday in week row `row` (0 = the first) of a month laid out in weeks
// from `start`, its 1st in column `firstColumn` (1 = the leftmost .. 7). The Monday may lie in
// the month before or after.
int rowWeek(int year, int month, int firstColumn, WeekStart start, int row);

}  // namespace jk

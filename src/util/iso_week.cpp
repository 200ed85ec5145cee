#include "util/iso_week.h"

namespace jk {

namespace {

bool isLeapYear(long year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days before 1 January of the year.
long daysBeforeYear(long year) {
  const long before = year - 1;
  return 365 * before + before / 4 - before / 100 + before / 400;
}

// 0 = Monday .. 6 = Sunday: 1 January 1 was a Monday.
long weekdayIndex(long count) {
  return count % 7;
}

// The day count of the Monday of week 1 of the year.
long firstIsoMonday(long year) {
  // 4 January always lies in week 1.
  const long fourth = daysBeforeYear(year) + 3;
  return fourth - weekdayIndex(fourth);
}

}  // namespace

long dayCount(int year, int month, int day) {
  static constexpr int DaysBeforeMonth[12] = {0,   31,  59,  90,  120, 151,
                                              181, 212, 243, 273, 304, 334};
  const long leapDay = month > 2 && isLeapYear(year) ? 1 : 0;
  return daysBeforeYear(year) + DaysBeforeMonth[month - 1] + leapDay + day - 1;
}

int isoWeek(int year, int month, int day) {
  const long count = dayCount(year, month, day);
  // The date's week belongs to the year of its Thursday.
  const long thursday = count - weekdayIndex(count) + 3;
  long weekYear = year;
  if (thursday < daysBeforeYear(weekYear)) --weekYear;
  if (thursday >= daysBeforeYear(weekYear + 1)) ++weekYear;
  return static_cast<int>((thursday - firstIsoMonday(weekYear)) / 7 + 1);
}

int rowWeek(int year, int month, int firstColumn, WeekStart start, int row) {
  const int mondayColumn = weekColumn(2, start);
  return isoWeek(year, month, 1 - firstColumn + 7 * row + mondayColumn);
}

}  // namespace jk

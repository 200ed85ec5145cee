#pragma once
#include <array>
#include <string>

#include "platform/week_start.h"

namespace jk {

// One month of the year as the yearly calendar lists it.
struct MonthRow {
  std::string monthName;
  int monthLength;
};

// Months 1 (January) to 12 (December), stored from index 0.
using MonthTable = std::array<MonthRow, 12>;

// The day numbers 1 to 31 as they stand in a week line, four characters each, stored from index 0.
using DayNumberTexts = std::array<std::string, 31>;

// Everything the year's page is composed from.
struct YearCalendar {
  int year = 0;
  MonthTable months;
  std::array<int, 12> startWeekday{};  // 1 = Sunday .. 7 = Saturday, month 1 at index 0
  DayNumberTexts dayNumberText;
  // The weekday on the left of each week line: the screen's page begins on Sunday.
  WeekStart weekStart = WeekStart::Sunday;

  const MonthRow& month(int m) const { return months[static_cast<std::size_t>(m - 1)]; }
  int monthStartWeekday(int m) const { return startWeekday[static_cast<std::size_t>(m - 1)]; }
  const std::string& dayText(int day) const {
    return dayNumberText[static_cast<std::size_t>(day - 1)];
  }
};

// The fixed list of names and lengths, February at 28 days.
MonthTable fillMonthTable();

// Right-aligned in three places with one blank behind: "  1 " .. " 31 ".
DayNumberTexts buildDayNumberText();

// 29 for a leap year of the Gregorian calendar within 1810..2380, otherwise 28.
int februaryLength(int year);

// The weekday on which month m (1..12) of the year begins, 1 = Sunday .. 7 = Saturday.
int monthStartWeekday(int month, int year);

// The table, the day texts, February's length and the twelve weekdays for one year.
YearCalendar yearCalendarFor(int year);

}  // namespace jk

#pragma once
#include <array>
#include <string>
#include <string_view>

#include "util/calendar_style.h"

namespace jk {

// One month of the year as the yearly calendar lists it.
struct MonthRow {
  std::string monthName;
  int monthLength;
};

// Months 1 (January) to 12 (December), stored from index 0.
using MonthTable = std::array<MonthRow, 12>;

// The day numbers 1 to 31 as they stand in a week line, four characters each. They are kept
// one after the other, so that the days of one week line are one piece of text.
class DayNumberTexts {
 public:
  static constexpr int Width = 4;

  // "  1 " .. " 31 ".
  std::string_view day(int d) const { return days(d, d); }
  // Days first to last (1 <= first <= last <= 31) as they stand side by side in a week line.
  std::string_view days(int first, int last) const {
    return {chars_.data() + Width * (first - 1),
            static_cast<std::size_t>(Width * (last - first + 1))};
  }

 private:
  friend DayNumberTexts buildDayNumberText();
  std::array<char, 31 * Width> chars_{};
};

// Everything the year's page is composed from.
struct YearCalendar {
  int year = 0;
  MonthTable months;
  std::array<int, 12> startWeekday{};  // 1 = Sunday .. 7 = Saturday, month 1 at index 0
  DayNumberTexts dayNumberText;
  // The weekday on the left of each week line, the names, the week numbers: the screen's page
  // has the default.
  CalendarStyle style;

  const MonthRow& month(int m) const { return months[static_cast<std::size_t>(m - 1)]; }
  int monthStartWeekday(int m) const { return startWeekday[static_cast<std::size_t>(m - 1)]; }
  std::string_view dayText(int day) const { return dayNumberText.day(day); }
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

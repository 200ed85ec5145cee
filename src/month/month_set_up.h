#pragma once
#include <cstdint>

#include "util/calendar_style.h"

namespace jk {

// What the month page is drawn from: the month picked, and what the set-up prompts asked.
// Whole numbers are 16-bit as the program keeps them; 0 means not asked yet.
struct MonthSetUp {
  std::int16_t currentMonthNumber = 0;  // 1 .. 12
  std::int16_t daysInMonth = 0;         // 28 .. 31
  std::int16_t calendarYear = 0;        // 1810 .. 2380
  std::int16_t firstWeekday = 0;        // 1 = Sunday .. 7 = Saturday
  // The page's left column, names and week numbers: the screens keep the default; a printed
  // calendar may ask for another.
  CalendarStyle style;
};

}  // namespace jk

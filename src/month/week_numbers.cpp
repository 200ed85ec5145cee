/*
 * Counts the week rows a month fills and writes each row's week number, right-aligned, beside its
 * days.
 */
#include "month/week_numbers.h"

#include "month/day_numbers.h"
#include "util/iso_week.h"

namespace jk {

int weekCount(const MonthSetUp& month) {
  // The last day's zero-based cell picks its row: 31 days from column 7 give 36 / 7 + 1 = 6.
  return (month.daysInMonth + firstDayColumn(month) - 2) / 7 + 1;
}

void writeWeekNumbers(Screen& screen, const MonthSetUp& month) {
  for (int week = 0; week < weekCount(month); ++week) {
    const std::string number =
        pageNumberText(rowWeek(month.calendarYear, month.currentMonthNumber, firstDayColumn(month),
                               month.style.weekStart, week));
    const int row = week < 5 ? 6 + 4 * week : SixthWeekNumberRow;
    screen.locate(row, WeekNumberColumn + 2 - static_cast<int>(number.size()));
    screen.writeText(number);
  }
}

}  // namespace jk

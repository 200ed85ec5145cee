#include "month/day_numbers.h"

namespace jk {

namespace {

constexpr int SixthWeekRow = 24;
constexpr int SplitLineY = 181;

// The sixth week shares the fifth row's first box, and its second box too when a second day
// spills over; the split line runs across just those boxes.
void drawSplitLine(GraphicsScreen& graphics, int sundayDay, int daysInMonth) {
  const int right = sundayDay + 1 <= daysInMonth ? 180 : 90;
  graphics.drawLine(0, SplitLineY, right, SplitLineY);
}

}  // namespace

std::string pageNumberText(int number) {
  std::string label = std::to_string(number);
  for (char& c : label) {
    if (c == '0') c = 'O';
  }
  return label;
}

TextCell dayNumberCell(int day, int firstColumn) {
  const int place = day + firstColumn - 2;
  const int week = place / 7;
  const int weekday = place % 7;
  const int row = week < 5 ? 6 + 4 * week : SixthWeekRow;
  return {row, weekColumnStart[static_cast<std::size_t>(weekday)]};
}

int firstDayColumn(const MonthSetUp& month) {
  return weekColumn(month.firstWeekday, month.style.weekStart);
}

void placeDayNumbers(Screen& screen, const MonthSetUp& month) {
  const int first = firstDayColumn(month);
  const int days = month.daysInMonth;
  for (int weekday = 0; weekday < 7; ++weekday) {
    for (int week = 0; week < 6; ++week) {
      const int day = 7 * week + weekday - first + 2;
      if (day < 1 || day > days) continue;
      if (week == 5) drawSplitLine(screen.graphics(), day, days);
      const TextCell cell = dayNumberCell(day, first);
      screen.locate(cell.row, cell.column);
      screen.writeText(pageNumberText(day));
    }
  }
}

}  // namespace jk

#pragma once
#include <array>
#include <string>

#include "month/month_set_up.h"
#include "platform/screen.h"

namespace jk {

struct TextCell {
  int row = 0;
  int column = 0;
  bool operator==(const TextCell&) const = default;
};

// The first text column inside each column's box, the leftmost (Sunday on a Sunday-first page)
// to the rightmost.
inline constexpr std::array<int, 7> weekColumnStart = {2, 13, 24, 35, 47, 58, 69};

// A number as the page writes it: no leading zero, and the letter O for the digit zero ("1O").
std::string pageNumberText(int number);

// Where the first character of day `day` stands for a month whose first day falls in column
// `firstColumn` (1 = the leftmost .. 7; on a Sunday-first page the weekday, 1 = Sunday .. 7 =
// Saturday). A sixth week goes on row 24 of the fifth row.
TextCell dayNumberCell(int day, int firstColumn);

// The column of the month's first day on its page.
int firstDayColumn(const MonthSetUp& month);

// Writes the month's day numbers into the grid, and the line that splits the fifth row's first
// (and second) box when a sixth week is needed.
void placeDayNumbers(Screen& screen, const MonthSetUp& month);

}  // namespace jk

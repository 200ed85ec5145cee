#pragma once
#include <array>

#include "month/month_set_up.h"
#include "platform/screen.h"

namespace jk {

struct TextCell {
  int row = 0;
  int column = 0;
  bool operator==(const TextCell&) const = default;
};

// The first text column inside each weekday's box, Sunday to Saturday.
inline constexpr std::array<int, 7> weekColumnStart = {2, 13, 24, 35, 47, 58, 69};

// Where the first character of day `day` stands for a month whose first day falls on
// `firstWeekday` (1 = Sunday .. 7 = Saturday). A sixth week goes on row 24 of the fifth row.
TextCell dayNumberCell(int day, int firstWeekday);

// Writes the month's day numbers into the grid, and the line that splits the fifth row's
// Sunday (and Monday) box when a sixth week is needed.
void placeDayNumbers(Screen& screen, const MonthSetUp& month);

}  // namespace jk

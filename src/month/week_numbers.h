#pragma once
#include "month/month_set_up.h"
#include "platform/screen.h"

namespace jk {

// Each week's number stands right-aligned at the right end of its row's day-number line, in
// the rightmost box, which holds only its day number there; the sixth week's stands on row 24,
// beside its days, in that box's second writing line.
inline constexpr int WeekNumberColumn = 77;  // the first of its two columns
inline constexpr int SixthWeekNumberRow = 24;

// The number of weeks the month's days take on the page: 4 to 6.
int weekCount(const MonthSetUp& month);

// Writes the ISO 8601 number of each week's Monday.
void writeWeekNumbers(Screen& screen, const MonthSetUp& month);

}  // namespace jk

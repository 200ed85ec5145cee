#pragma once
#include "month/month_set_up.h"
#include "platform/screen.h"

namespace jk {

// The month page over whatever the screen holds (the chosen picture): grid, weekday headings,
// year, title and day numbers.
void drawMonthPage(Screen& screen, const MonthSetUp& month);

}  // namespace jk

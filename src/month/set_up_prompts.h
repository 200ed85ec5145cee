#pragma once
#include "platform/platform.h"
#include "platform/program_state.h"

namespace jk {

// Asks for the year on row 8 until one from 1810 to 2380 is given, and sets calendarYear.
void promptCalendarYear(Platform& platform, ProgramState& state);

// February's length, then the first weekday. "UNKNOWN" shows the hint and gives up the set-up.
// Each returns when the menu is to be drawn again.
void promptFebruaryLength(Platform& platform, ProgramState& state);
// The weekday of the month's first day, then the picture list and the page.
void promptFirstWeekday(Platform& platform, ProgramState& state);

}  // namespace jk

#pragma once
#include "platform/platform.h"

namespace jk {

// YEARLY CALENDAR: the year, its page of twelve months, and the print/display/menu choice.
// Returns when the main menu is to be drawn again (the display back in the graphics mode).
void runYearlyCalendar(Platform& platform);

}  // namespace jk

/*
 * Passes the platform on to the yearly calendar; the program state is left unused.
 */
#include "app/menu_options.h"
#include "year/yearly_calendar.h"

namespace jk {

void runYearlyCalendarOption(Platform& platform, ProgramState&) {
  runYearlyCalendar(platform);
}

}  // namespace jk

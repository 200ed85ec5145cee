#include "year/yearly_calendar.h"

namespace jk {

void runYearlyCalendar(Platform& platform) { platform.beep(); }

}  // namespace jk

// The iCalendar module's one entry point, looked up by name when the program first reads or
// writes an iCalendar file.
#include "system/ical/ical_calendar.h"

namespace {

constexpr jk::IcalModule Module = {jk::parseIcal,     jk::releaseIcal,      jk::icalDamage,
                                   jk::icalEventDays, jk::icalYearlyEvents, jk::icalYearlyCalendar};

}  // namespace

extern "C" __attribute__((visibility("default"))) const jk::IcalModule* jkcalIcalModule() {
  return &Module;
}

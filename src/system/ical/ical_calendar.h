#pragma once
#include <libical/ical.h>

#include <string>
#include <string_view>
#include <vector>

#include "system/ical_module.h"

// The module's side of a parsed file: libical's tree, and its calendars' events.
struct jk::IcalCalendar {
  icalcomponent* root = nullptr;
  std::vector<icalcomponent*> events;  // every VEVENT of every VCALENDAR, in file order
};

namespace jk {

IcalCalendar* parseIcal(std::string_view text, std::string& error);
void releaseIcal(IcalCalendar* calendar);
std::vector<EventDay> icalEventDays(const IcalCalendar& calendar, CalendarDate first,
                                    CalendarDate last);
YearlyEvents icalYearlyEvents(const IcalCalendar& calendar);
std::string icalYearlyCalendar(const std::vector<YearlyEntry>& entries, std::int64_t now);

}  // namespace jk

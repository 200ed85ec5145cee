#pragma once
#include <libical/ical.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "system/ical_module.h"

namespace jk {

// What the reader keeps of an event: little beside its times, so that a file of many events
// takes little more room than its text.
struct IcalEvent {
  int line = 0;  // where it begins in the file
  icaltimetype start{};
  icaltimetype end{};  // null when it has none
  std::string summary;
  std::string uid;
  std::vector<std::string> rules;     // its RRULE values, each readable
  std::vector<icaltimetype> dates;    // RDATE
  std::vector<icaltimetype> leftOut;  // EXDATE
  icaltimetype recurrenceId{};        // null unless it moves an occurrence of another
  bool cancelled = false;
};

struct FreeZone {
  void operator()(icaltimezone* zone) const { icaltimezone_free(zone, 1); }
};

}  // namespace jk

// The module's side of a read file: its events and the time zones it defines.
struct jk::IcalCalendar {
  // Those that can be used, in file order; in pieces, so that a growing list is never copied.
  std::deque<IcalEvent> events;
  // Those whose start is a date its month does not have (30 February, a thirteenth month): on
  // no day, but no damage either. Their start keeps the year, month and day as written.
  std::vector<IcalEvent> notADay;
  std::vector<IcsDamage> damaged;  // the first ones, in file order
  int damagedParts = 0;            // all of them
  int damagedEvents = 0;
  std::vector<std::unique_ptr<icaltimezone, FreeZone>> zones;
};

namespace jk {

// A time of the file's, checked: every field in its range.
bool usableTime(const icaltimetype& t);

IcalCalendar* parseIcal(IcsTextPieces& text, std::string& error);
// The same for a text held whole.
IcalCalendar* parseIcal(std::string_view text, std::string& error);
void releaseIcal(IcalCalendar* calendar);
std::vector<IcsDamage> icalDamage(const IcalCalendar& calendar);
std::vector<EventDay> icalEventDays(const IcalCalendar& calendar, CalendarDate first,
                                    CalendarDate last);
YearlyEvents icalYearlyEvents(const IcalCalendar& calendar);
std::string icalYearlyCalendar(const std::vector<YearlyEntry>& entries, std::int64_t now);

}  // namespace jk

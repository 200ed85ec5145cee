#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "system/ics_text_pieces.h"

namespace jk {

// A day of the calendar.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  auto operator<=>(const CalendarDate&) const = default;
};

// One day an event of an iCalendar file stands on, as the local time zone sees it.
struct EventDay {
  CalendarDate date;
  // When that occurrence of the event starts, in seconds on the local clock: events of one day
  // are shown in this order.
  std::int64_t start = 0;
  std::string summary;  // UTF-8
};

// An all-day event of a file that comes back on the same day every year.
struct YearlyEvent {
  int month = 0;
  int day = 0;
  std::string summary;  // UTF-8
};

struct YearlyEvents {
  std::vector<YearlyEvent> yearly;
  int notYearly = 0;  // the other events of the file
  int damaged = 0;    // the events of the file that could not be read
  int notADay = 0;    // yearly all-day events that start on a day their month does not have
};

// A yearly all-day event to write.
struct YearlyEntry {
  int month = 0;
  int day = 0;
  std::string summary;  // UTF-8
  std::string uid;
};

// A part of a file that could not be read and was left out: where it begins (a line counted
// from 1) and what it is and why, as words for a message. A list of them may end in a count of
// the others (line 0).
struct IcsDamage {
  int line = 0;
  std::string what;
};

// A parsed file, owned by the module.
struct IcalCalendar;

// What the iCalendar module (libical) offers.
struct IcalModule {
  // Reads a file's text, going through it twice; nothing, and the reason in `error`, when it is
  // no calendar at all. Events and time zones that cannot be read are left out and listed by
  // `damage`, and so are events that start on a day their month does not have (counted apart
  // by `yearlyEvents`).
  IcalCalendar* (*parse)(IcsTextPieces& text, std::string& error);
  void (*release)(IcalCalendar* calendar);
  std::vector<IcsDamage> (*damage)(const IcalCalendar& calendar);
  // Every day from `first` to `last` on which an event stands: once for each day of an event
  // over several days, for each occurrence of a recurring one.
  std::vector<EventDay> (*eventDays)(const IcalCalendar& calendar, CalendarDate first,
                                     CalendarDate last);
  YearlyEvents (*yearlyEvents)(const IcalCalendar& calendar);
  // A file of yearly all-day events from the year 2000, stamped `now` (seconds since 1970).
  std::string (*yearlyCalendar)(const std::vector<YearlyEntry>& entries, std::int64_t now);
};

// The module's one factory function, by name.
inline constexpr const char* IcalModuleFactory = "jkcalIcalModule";
using IcalModuleFactoryFunction = const IcalModule* (*)();

}  // namespace jk

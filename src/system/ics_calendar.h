#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "system/ical_module.h"

namespace jk {

// An iCalendar file that cannot be used: unreadable, broken, or the iCalendar module missing.
// The text is one line naming the file and the cause.
class IcsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An iCalendar (.ics) file, read and parsed whole by the iCalendar module (libical), which is
// loaded at the first use so that no other run pays for libical and what it brings.
class IcsCalendar {
 public:
  // Reads and parses the file; throws IcsError.
  static IcsCalendar read(const std::filesystem::path& path);

  // The days from `first` to `last` (inclusive) its events stand on, as the local time zone
  // (TZ) sees them, in the order of the file's events.
  std::vector<EventDay> eventDays(CalendarDate first, CalendarDate last) const;
  // Its all-day events that come back on the same day every year, and a count of the others.
  YearlyEvents yearlyEvents() const;

 private:
  struct Release {
    const IcalModule* module;
    void operator()(IcalCalendar* calendar) const { module->release(calendar); }
  };
  IcsCalendar(const IcalModule& module, IcalCalendar* calendar)
      : module_(&module), calendar_(calendar, Release{&module}) {}

  const IcalModule* module_;
  std::unique_ptr<IcalCalendar, Release> calendar_;
};

// The text of an iCalendar file holding these yearly all-day events, stamped `now` (seconds
// since 1970). Throws IcsError when the iCalendar module is missing.
std::string yearlyIcsCalendar(const std::vector<YearlyEntry>& entries, std::int64_t now);

}  // namespace jk

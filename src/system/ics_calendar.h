#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "system/ical_module.h"
#include "system/ics_file_text.h"

namespace jk {

// An iCalendar (.ics) file, read by the iCalendar module (libical), which is loaded at the first
// use so that no other run pays for libical and what it brings. What the file holds is read
// once; its events are then followed over any days asked for.
class IcsCalendar {
 public:
  // Reads the file; throws IcsError when it cannot be read or is no calendar at all. Events it
  // cannot read are left out and named by notes().
  static IcsCalendar read(const std::filesystem::path& path);

  // The days from `first` to `last` (inclusive) its events stand on, as the local time zone
  // (TZ) sees them, in the order of the file's events.
  std::vector<EventDay> eventDays(CalendarDate first, CalendarDate last) const;
  // Its all-day events that come back on the same day every year, and counts of the others.
  YearlyEvents yearlyEvents() const;
  // One line for each part of the file left out, "FILE:LINE: what", in file order.
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  struct Release {
    const IcalModule* module;
    void operator()(IcalCalendar* calendar) const { module->release(calendar); }
  };
  IcsCalendar(const IcalModule& module, IcalCalendar* calendar)
      : module_(&module), calendar_(calendar, Release{&module}) {}

  const IcalModule* module_;
  std::unique_ptr<IcalCalendar, Release> calendar_;
  std::vector<std::string> notes_;
};

// The text of an iCalendar file holding these yearly all-day events, stamped `now` (seconds
// since 1970). Throws IcsError when the iCalendar module is missing.
std::string yearlyIcsCalendar(const std::vector<YearlyEntry>& entries, std::int64_t now);

}  // namespace jk

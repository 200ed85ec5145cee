#pragma once
#include <libical/ical.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "system/ical/ics_scanner.h"

namespace jk {

// The time zones an event's times may name: the file's own, then the system's by name.
class ZoneNames {
 public:
  void add(icaltimezone* zone);
  // The zone a TZID names, or none (the time is then read as a floating one).
  icaltimezone* find(const std::string& tzid);

 private:
  std::map<std::string, icaltimezone*, std::less<>> known_;
};

// A parameter's value (the first, its quotes taken off), or empty.
std::string parameterValue(std::string_view parameters, std::string_view name);

// A date or date-time value of a line, in the zone its TZID names; none when it cannot be read.
std::optional<icaltimetype> timeValue(const std::string& value, const IcsLine& line,
                                      ZoneNames& zones);

// A date or date-time value written as one, whose day its month does not have (30 February,
// 31 April, month 13; 29 February of a year that is not a leap year): its year, month and day,
// and whether it is a date. None for any other value.
std::optional<icaltimetype> notADayValue(const std::string& value);

// A rule that can be followed; none when it cannot be read.
std::optional<icalrecurrencetype> ruleValue(const std::string& value);

}  // namespace jk

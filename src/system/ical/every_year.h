#pragma once
#include <libical/ical.h>

namespace jk {

// A rule that comes back on DTSTART's month and day every year, without end: a birthday, an
// anniversary, a holiday on a fixed date.
bool everyYear(const icalrecurrencetype& rule, const icaltimetype& start);

}  // namespace jk

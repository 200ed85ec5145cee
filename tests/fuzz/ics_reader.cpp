// The iCalendar reader on any bytes: it reads a calendar or says why not, and whatever it
// read, its events are followed over the months the first bytes choose, within those months,
// without a crash, a leak or a wait.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "system/ical/civil_days.h"
#include "system/ical/ical_calendar.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the first month shown (1810 to 2380) and how many (1 to 12).
  const int firstMonth = (data[0] | (data[1] & 0x0f) << 8) % ((2380 - 1810 + 1) * 12);
  const int months = (data[1] >> 4) % 12 + 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  // The text in small pieces, so that lines and folds are cut anywhere between two of them.
  jk::IcsTextInMemory pieces(text, 1 + size % 61);
  std::string error;
  jk::IcalCalendar* calendar = jk::parseIcal(pieces, error);
  if (!calendar) {
    check(!error.empty());
    return 0;
  }
  const int lastMonth = std::min(firstMonth + months - 1, (2380 - 1810 + 1) * 12 - 1);
  const jk::CalendarDate first{1810 + firstMonth / 12, firstMonth % 12 + 1, 1};
  const jk::CalendarDate last{1810 + lastMonth / 12, lastMonth % 12 + 1, 28};
  for (const jk::EventDay& day : jk::icalEventDays(*calendar, first, last)) {
    check(first <= day.date && day.date <= last);
  }
  const jk::YearlyEvents yearly = jk::icalYearlyEvents(*calendar);
  check(yearly.yearly.size() + static_cast<std::size_t>(yearly.notYearly + yearly.notADay) ==
        calendar->events.size() + calendar->notADay.size());
  for (const jk::IcsDamage& damage : jk::icalDamage(*calendar)) check(!damage.what.empty());
  jk::releaseIcal(calendar);
  return 0;
}

#include "cli/commands/day_entries.h"

#include <algorithm>
#include <memory>

#include "platform/pc_text.h"
#include "system/ics_calendar.h"
#include "system/standard_error.h"

namespace jk {

namespace {

// The events of the files on the days of one month, in order of start (the files' order, and
// each file's, where two start at once).
std::vector<DayEntry> monthEvents(const std::vector<IcsCalendar>& calendars, int year, int month) {
  // Day 31 of a shorter month is a day of the next: those are left out below.
  const CalendarDate first{year, month, 1};
  const CalendarDate last{year, month, 31};
  std::vector<EventDay> days;
  for (const IcsCalendar& calendar : calendars) {
    for (EventDay& day : calendar.eventDays(first, last)) {
      if (day.date.month == month) days.push_back(std::move(day));
    }
  }
  std::stable_sort(days.begin(), days.end(),
                   [](const EventDay& a, const EventDay& b) { return a.start < b.start; });
  std::vector<DayEntry> entries;
  for (const EventDay& day : days) entries.push_back({day.date.day, pcText(day.summary)});
  return entries;
}

}  // namespace

DayEntrySource moreDayEntries(const Options& options) {
  if (options.ics.empty()) return {};
  // Every file is read now, so that a broken one stops the command before it writes anything.
  auto calendars = std::make_shared<std::vector<IcsCalendar>>();
  for (const std::string& path : options.ics) calendars->push_back(IcsCalendar::read(path));
  return [calendars](int year, int month) { return monthEvents(*calendars, year, month); };
}

void sayHiddenEntries(const std::vector<HiddenEntries>& hidden) {
  for (const HiddenEntries& day : hidden) sayOnStandardError(hiddenEntriesLine(day));
}

}  // namespace jk

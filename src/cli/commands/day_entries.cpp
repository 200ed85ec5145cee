#include "cli/commands/day_entries.h"

#include <algorithm>

#include "platform/pc_text.h"

namespace jk {

DayEntries::DayEntries(const Options& options)
    : occasions_(options.dataDir), useOccasions_(options.occasions) {
  for (const std::string& path : options.ics) calendars_.push_back(IcsCalendar::read(path));
}

void DayEntries::fill(MonthPageRequest& request) {
  request.occasions = useOccasions_ ? &occasions_ : nullptr;
  request.events.clear();
  // Day 31 of a shorter month is a day of the next: those are left out below.
  const CalendarDate first{request.year, request.month, 1};
  const CalendarDate last{request.year, request.month, 31};
  std::vector<EventDay> days;
  for (const IcsCalendar& calendar : calendars_) {
    for (EventDay& day : calendar.eventDays(first, last)) {
      if (day.date.month == request.month) days.push_back(std::move(day));
    }
  }
  std::stable_sort(days.begin(), days.end(),
                   [](const EventDay& a, const EventDay& b) { return a.start < b.start; });
  for (const EventDay& day : days) request.events.push_back({day.date.day, pcText(day.summary)});
}

}  // namespace jk

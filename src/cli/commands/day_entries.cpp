#include "cli/commands/day_entries.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

#include "platform/pc_text.h"
#include "system/ics_calendar.h"
#include "system/standard_error.h"

namespace jk {

namespace {

using MonthKey = std::pair<int, int>;  // year, month

// The days from `first` to `last` on which the events of the files stand, in the files' order
// and each file's. Every file is read first, so that a broken one stops the command before it
// writes anything; each file's events are followed once over all those days, and let go when
// this returns.
std::vector<EventDay> filesEventDays(const std::vector<std::string>& paths, CalendarDate first,
                                     CalendarDate last) {
  std::vector<IcsCalendar> calendars;
  for (const std::string& path : paths) {
    calendars.push_back(IcsCalendar::read(path));
    for (const std::string& note : calendars.back().notes()) sayOnStandardError(note);
  }
  std::vector<EventDay> days;
  for (const IcsCalendar& calendar : calendars) {
    std::vector<EventDay> more = calendar.eventDays(first, last);
    if (days.empty()) {
      days = std::move(more);  // taken as it is: a file of many events has as many days
    } else {
      days.insert(days.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
    }
  }
  return days;
}

// Those days by month, each month's in order of start (where two start at once, in the order
// given).
std::map<MonthKey, std::vector<DayEntry>> monthEntries(std::vector<EventDay> days) {
  std::stable_sort(days.begin(), days.end(),
                   [](const EventDay& a, const EventDay& b) { return a.start < b.start; });
  std::map<MonthKey, std::vector<DayEntry>> months;
  for (const EventDay& day : days) {
    months[{day.date.year, day.date.month}].push_back({day.date.day, pcText(day.summary)});
  }
  return months;
}

}  // namespace

DayEntrySource moreDayEntries(const Options& options, MonthSpan shown) {
  if (options.ics.empty()) return {};
  const CalendarDate first{shown.firstYear, shown.firstMonth, 1};
  const int lastMonthIndex = shown.firstYear * 12 + shown.firstMonth - 1 + shown.months - 1;
  const CalendarDate last{lastMonthIndex / 12, lastMonthIndex % 12 + 1, 31};
  auto months = std::make_shared<std::map<MonthKey, std::vector<DayEntry>>>(
      monthEntries(filesEventDays(options.ics, first, last)));
  return [months](int year, int month) {
    const auto found = months->find({year, month});
    return found == months->end() ? std::vector<DayEntry>() : found->second;
  };
}

void sayHiddenEntries(const std::vector<HiddenEntries>& hidden) {
  for (const HiddenEntries& day : hidden) sayOnStandardError(hiddenEntriesLine(day));
}

}  // namespace jk

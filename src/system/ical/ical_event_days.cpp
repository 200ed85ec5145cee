#include <algorithm>
#include <ctime>
#include <map>
#include <memory>

#include "system/ical/civil_days.h"
#include "system/ical/every_year.h"
#include "system/ical/fine_rule.h"
#include "system/ical/ical_calendar.h"

namespace jk {

namespace {

constexpr long long DaySeconds = 86400;
// The most occurrences a rule with COUNT is followed through before the days asked for.
constexpr int MaxCountedOccurrences = 100000;

long long floorDay(long long seconds) {
  return seconds >= 0 ? seconds / DaySeconds : -((-seconds + DaySeconds - 1) / DaySeconds);
}

// Takes the fields as written, with no shift between zones; a date counts as its midnight.
long long wallClockSeconds(const icaltimetype& t) {
  const long long days = daysFromCivil(t.year, t.month, t.day);
  return days * DaySeconds + (t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second);
}

icaltimetype wallClockTime(long long seconds, const icaltimetype& like) {
  icaltimetype t = like;
  const long long day = floorDay(seconds);
  const CalendarDate d = civilFromDays(day);
  t.year = d.year;
  t.month = d.month;
  t.day = d.day;
  const long long time = seconds - day * DaySeconds;
  t.hour = static_cast<int>(time / 3600);
  t.minute = static_cast<int>(time % 3600 / 60);
  t.second = static_cast<int>(time % 60);
  return t;
}

// Seconds on the local clock (TZ) at that moment since 1970.
long long localClockSeconds(std::time_t when) {
  std::tm local{};
  if (!::localtime_r(&when, &local)) return static_cast<long long>(when);
  // The local fields are counted as if they were UTC, so that dividing by a day's seconds gives
  // the local date: 23:30 UTC on 1 January 1970, in a zone one hour ahead, becomes 88200 and so
  // day 1.
  return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * DaySeconds +
         local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// The moment a local day (TZ) begins.
long long localDayBegins(long long day) {
  const CalendarDate d = civilFromDays(day);
  std::tm local{};
  local.tm_year = d.year - 1900;
  local.tm_mon = d.month - 1;
  local.tm_mday = d.day;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  return when == static_cast<std::time_t>(-1) ? day * DaySeconds : static_cast<long long>(when);
}

const icaltimezone* zoneOf(const icaltimetype& t, const icaltimezone* otherwise) {
  return t.zone ? t.zone : otherwise;
}

// A moment to compare occurrences by: a zoned time as seconds since 1970, a floating one (or a
// date) as its wall clock.
long long instant(const icaltimetype& t, const icaltimezone* zone) {
  if (t.is_date || !zone) return wallClockSeconds(t);
  return static_cast<long long>(icaltime_as_timet_with_zone(t, const_cast<icaltimezone*>(zone)));
}

// The occurrences a recurring event leaves out: its EXDATEs, and those that another VEVENT of
// the same UID replaces (RECURRENCE-ID).
struct Exclusions {
  std::vector<long long> instants;
  std::vector<long long> dates;  // days since 1970

  void add(const icaltimetype& t, const icaltimezone* zone) {
    if (icaltime_is_null_time(t)) return;
    if (t.is_date) {
      dates.push_back(daysFromCivil(t.year, t.month, t.day));
    } else {
      instants.push_back(instant(t, zoneOf(t, zone)));
    }
  }
  void sort() {
    std::sort(instants.begin(), instants.end());
    std::sort(dates.begin(), dates.end());
  }
  bool has(const icaltimetype& t, const icaltimezone* zone) const {
    return std::binary_search(instants.begin(), instants.end(), instant(t, zone)) ||
           std::binary_search(dates.begin(), dates.end(), daysFromCivil(t.year, t.month, t.day));
  }
};

std::map<std::string, Exclusions> replacedOccurrences(const IcalCalendar& calendar) {
  std::map<std::string, Exclusions> replaced;
  for (const IcalEvent& event : calendar.events) {
    if (!icaltime_is_null_time(event.recurrenceId)) {
      replaced[event.uid].add(event.recurrenceId, event.recurrenceId.zone);
    }
  }
  for (auto& [uid, exclusions] : replaced) exclusions.sort();
  return replaced;
}

// The days of one event that fall from `first` to `last` (local days since 1970), each once.
class EventDays {
 public:
  EventDays(const IcalEvent& event, long long first, long long last, std::vector<EventDay>& out)
      : event_(event), first_(first), last_(last), out_(out) {
    const icaltimetype& start = event.start;
    const icaltimetype& end = event.end;
    if (start.is_date) {
      lengthDays_ = icaltime_is_null_time(end) || !end.is_date
                        ? 1
                        : daysFromCivil(end.year, end.month, end.day) -
                              daysFromCivil(start.year, start.month, start.day);
      if (lengthDays_ < 1) lengthDays_ = 1;
    } else if (!icaltime_is_null_time(end) && !end.is_date) {
      lengthSeconds_ = instant(end, zoneOf(end, zone())) - instant(start, zone());
      if (lengthSeconds_ < 0) lengthSeconds_ = 0;
    }
  }

  const icaltimetype& start() const { return event_.start; }
  const icaltimezone* zone() const { return event_.start.zone; }
  long long first() const { return first_; }
  long long last() const { return last_; }

  // Where on the event's own clock (its zone's, or the local one for a floating time or a date)
  // an occurrence must start at the earliest to stand on the local day `day`.
  long long earliestStartFor(long long day) const {
    if (start().is_date) return (day - lengthDays_ + 1) * DaySeconds;
    const long long before = lengthSeconds_ > 0 ? lengthSeconds_ - 1 : 0;
    if (!zone()) return day * DaySeconds - before;
    const long long moment = localDayBegins(day) - before;
    return wallClockSeconds(icaltime_from_timet_with_zone(static_cast<std::time_t>(moment), 0,
                                                          const_cast<icaltimezone*>(zone())));
  }

  // The occurrence starting then, as days of its own; the last local day it stands on.
  long long add(icaltimetype at) {
    at.zone = zone();
    long long from = 0;
    long long to = 0;
    if (at.is_date) {
      from = wallClockSeconds(at);
      to = from + lengthDays_ * DaySeconds;
    } else if (!zone()) {
      from = wallClockSeconds(at);
      to = from + lengthSeconds_;
    } else {
      const long long moment = instant(at, zone());
      from = localClockSeconds(static_cast<std::time_t>(moment));
      to = localClockSeconds(static_cast<std::time_t>(moment + lengthSeconds_));
    }
    const long long firstDay = floorDay(from);
    const long long lastDay = to > from ? floorDay(to - 1) : firstDay;
    for (long long day = std::max(firstDay, first_); day <= std::min(lastDay, last_); ++day) {
      if (std::find(shown_.begin(), shown_.end(), day) != shown_.end()) continue;
      shown_.push_back(day);
      out_.push_back({civilFromDays(day), from, event_.summary});
    }
    return lastDay;
  }

  // Whether an occurrence starting then lies past the days asked for (a day's margin for the
  // shift between the event's zone and the local one).
  bool beyond(const icaltimetype& at) const {
    return daysFromCivil(at.year, at.month, at.day) > last_ + 1;
  }

 private:
  const IcalEvent& event_;
  long long first_;
  long long last_;
  std::vector<EventDay>& out_;
  long long lengthDays_ = 1;
  long long lengthSeconds_ = 0;
  std::vector<long long> shown_;  // the days of this call; few beside the event's own
};

// The rule's UNTIL, brought back to a day or two past the days asked for, so that libical never
// searches further for an occurrence its BY parts make rare.
icalrecurrencetype boundedRule(icalrecurrencetype rule, const EventDays& days) {
  icaltimetype bound = wallClockTime((days.last() + 2) * DaySeconds, days.start());
  if (bound.is_date) bound.hour = bound.minute = bound.second = 0;
  if (icaltime_is_null_time(rule.until) || icaltime_compare(rule.until, bound) > 0) {
    rule.until = bound;
  }
  return rule;
}

struct FreeIterator {
  void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

// A rule by the day, week, month or year, followed by libical. Without COUNT it jumps to the
// first occurrence that can stand on each day not yet covered; with COUNT it is followed from
// DTSTART, as far as a COUNT can reach.
void followRule(const icalrecurrencetype& rule, EventDays& days, const Exclusions& excluded) {
  const icalrecurrencetype bounded = boundedRule(rule, days);
  std::unique_ptr<icalrecur_iterator, FreeIterator> occurrences(
      icalrecur_iterator_new(bounded, days.start()));
  if (!occurrences) return;
  const long long start = wallClockSeconds(days.start());
  long long day = days.first();
  for (int n = 0; n < MaxCountedOccurrences && day <= days.last(); ++n) {
    if (rule.count == 0) {
      const long long earliest = days.earliestStartFor(day);
      if (earliest > start) {
        icalrecur_iterator_set_start(occurrences.get(), wallClockTime(earliest, days.start()));
      }
    }
    icaltimetype at = icalrecur_iterator_next(occurrences.get());
    while (!icaltime_is_null_time(at) && excluded.has(at, days.zone()) &&
           ++n < MaxCountedOccurrences) {
      at = icalrecur_iterator_next(occurrences.get());
    }
    if (icaltime_is_null_time(at) || days.beyond(at)) break;
    day = std::max(day, days.add(at) + 1);
  }
}

// A rule by the hour, minute or second: the first occurrence for each day not yet covered.
void followFineRule(const icalrecurrencetype& rule, EventDays& days, const Exclusions& excluded) {
  const long long start = wallClockSeconds(days.start());
  std::optional<long long> until;
  if (!icaltime_is_null_time(rule.until)) {
    until = wallClockSeconds(
        icaltime_convert_to_zone(rule.until, const_cast<icaltimezone*>(days.zone())));
  }
  const long long horizon = (days.last() + 2) * DaySeconds;
  const FineRule fine(rule, start, until, horizon);
  long long day = days.first();
  long long from = days.earliestStartFor(day);
  while (day <= days.last()) {
    const auto at = fine.first(from, horizon);
    if (!at) break;
    const icaltimetype t = wallClockTime(*at, days.start());
    if (excluded.has(t, days.zone())) {
      from = *at + 1;
      continue;
    }
    day = std::max(day, days.add(t) + 1);
    from = std::max(*at + 1, days.earliestStartFor(day));
  }
}

// A rule that comes back on DTSTART's month and day every year: each year's occurrence by the
// calendar alone (none in a year without 29 February for a start on it). libical's iterator is
// left for the other rules, as it opens an ICU calendar for every rule it follows, which takes
// time for each rule and megabytes of ICU's data for the first.
void followEveryYear(EventDays& days, const Exclusions& excluded) {
  const icaltimetype& start = days.start();
  const long long earliest = floorDay(days.earliestStartFor(days.first()));
  const int lastYear = civilFromDays(days.last() + 1).year;
  for (int year = std::max(start.year, civilFromDays(earliest).year); year <= lastYear; ++year) {
    icaltimetype at = start;
    at.year = year;
    if (at.day > icaltime_days_in_month(at.month, year)) continue;
    if (!excluded.has(at, days.zone())) days.add(at);
  }
}

void expandEvent(const IcalEvent& event, EventDays& days, Exclusions excluded) {
  for (const icaltimetype& t : event.leftOut) excluded.add(t, days.zone());
  excluded.sort();
  for (const std::string& text : event.rules) {
    const icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
    if (FineRule::fine(rule)) {
      followFineRule(rule, days, excluded);
    } else if (everyYear(rule, days.start())) {
      followEveryYear(days, excluded);
    } else {
      followRule(rule, days, excluded);
    }
  }
  for (const icaltimetype& at : event.dates) {
    if (!excluded.has(at, days.zone())) days.add(at);
  }
  const bool recurs = !event.rules.empty() || !event.dates.empty();
  if (!recurs || !excluded.has(days.start(), days.zone())) days.add(days.start());
}

}  // namespace

std::vector<EventDay> icalEventDays(const IcalCalendar& calendar, CalendarDate first,
                                    CalendarDate last) {
  ::tzset();  // the local zone as TZ names it now
  const long long firstDay = daysFromCivil(first.year, first.month, first.day);
  const long long lastDay = daysFromCivil(last.year, last.month, last.day);
  const std::map<std::string, Exclusions> replaced = replacedOccurrences(calendar);
  std::vector<EventDay> out;
  for (const IcalEvent& event : calendar.events) {
    if (event.cancelled) continue;
    EventDays days(event, firstDay, lastDay, out);
    Exclusions excluded;
    if (icaltime_is_null_time(event.recurrenceId)) {
      if (auto found = replaced.find(event.uid); found != replaced.end()) excluded = found->second;
    }
    expandEvent(event, days, excluded);
  }
  return out;
}

}  // namespace jk

/*
 * Lists the days within a range on which a calendar's events stand, by the local clock. It first
 * gathers, by UID, the occurrences that other events replace, then gives each uncancelled event an
 * EventDays object holding its start and length. The event's rules, extra dates and own start hand
 * their occurrences to that object once the exclusions are checked. There they become local days,
 * are cut to the range and are appended to one shared list, which therefore follows the order of
 * the file's events and not that of the dates.
 */
#include <ctime>
#include <map>
#include <set>

#include "system/ical/civil_days.h"
#include "system/ical/ical_calendar.h"

namespace jk {

namespace {

constexpr long long DaySeconds = 86400;
// A rule that repeats more often than this before the days asked for (every minute for years)
// is followed no further.
constexpr int MaxOccurrences = 200000;

// Takes the fields as written, with no shift between zones; a date counts as its midnight.
long long wallClockSeconds(const icaltimetype& t) {
  const long long days = daysFromCivil(t.year, t.month, t.day);
  return days * DaySeconds + (t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second);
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
  // On the scale of instant(), so an exclusion written in another zone still matches the same
  // moment.
  std::set<long long> instants;
  std::set<long long> dates;  // days since 1970

  void add(const icaltimetype& t, const icaltimezone* zone) {
    if (icaltime_is_null_time(t)) return;
    // An exclusion without a time shuts out whatever starts on that day.
    if (t.is_date) {
      dates.insert(daysFromCivil(t.year, t.month, t.day));
    } else {
      instants.insert(instant(t, zoneOf(t, zone)));
    }
  }
  bool has(const icaltimetype& t, const icaltimezone* zone) const {
    return instants.count(instant(t, zone)) > 0 ||
           dates.count(daysFromCivil(t.year, t.month, t.day)) > 0;
  }
};

std::string uidOf(icalcomponent* event) {
  const char* uid = icalcomponent_get_uid(event);
  return uid ? uid : "";
}

// Cancelled events are gathered too: a cancelled replacement takes its occurrence away and puts
// nothing in its place.
std::map<std::string, Exclusions> replacedOccurrences(const IcalCalendar& calendar) {
  std::map<std::string, Exclusions> replaced;
  for (icalcomponent* event : calendar.events) {
    icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    if (!id) continue;
    const icaltimetype t = icalproperty_get_datetime_with_component(id, event);
    replaced[uidOf(event)].add(t, t.zone);
  }
  return replaced;
}

// The days of one event that fall from `first` to `last` (days since 1970), each once.
class EventDays {
 public:
  EventDays(icalcomponent* event, long long first, long long last, std::vector<EventDay>& out)
      : first_(first), last_(last), out_(out) {
    start_ = icalcomponent_get_dtstart(event);
    zone_ = start_.zone;
    const char* summary = icalcomponent_get_summary(event);
    summary_ = summary ? summary : "";
    const icaltimetype end = icalcomponent_get_dtend(event);
    // The DTEND of an all-day event is the day after its last one: from the 24th to the 26th gives
    // 2 days.
    if (start_.is_date) {
      lengthDays_ = icaltime_is_null_time(end) || !end.is_date
                        ? 1
                        : daysFromCivil(end.year, end.month, end.day) -
                              daysFromCivil(start_.year, start_.month, start_.day);
      if (lengthDays_ < 1) lengthDays_ = 1;
    } else if (!icaltime_is_null_time(end) && !end.is_date) {
      // For zoned times this is the distance between two moments, so it stays right when start and
      // end are in different zones.
      lengthSeconds_ = instant(end, zoneOf(end, zone_)) - instant(start_, zone_);
      if (lengthSeconds_ < 0) lengthSeconds_ = 0;
    }
  }

  bool valid() const { return !icaltime_is_null_time(start_); }
  const icaltimetype& start() const { return start_; }
  const icaltimezone* zone() const { return zone_; }

  // Whether an occurrence starting then lies past the days asked for (a day's margin on either
  // side for the shift between the event's zone and the local one).
  bool beyond(const icaltimetype& at) const {
    return daysFromCivil(at.year, at.month, at.day) > last_ + 1;
  }

  void addOccurrence(icaltimetype at) {
    at.zone = zone_;
    long long from = 0;
    long long to = 0;
    if (at.is_date) {
      from = wallClockSeconds(at);
      to = from + lengthDays_ * DaySeconds;
    } else if (!zone_) {
      from = wallClockSeconds(at);
      to = from + lengthSeconds_;
    } else {
      // The local clock is asked at both ends, as it may be put forward or back while the event
      // runs.
      const long long moment = instant(at, zone_);
      from = localClockSeconds(static_cast<std::time_t>(moment));
      to = localClockSeconds(static_cast<std::time_t>(moment + lengthSeconds_));
    }
    const long long firstDay = floorDay(from);
    // The end is exclusive: from 79200 to 86400 (22:00 to midnight) the last day is 86399 / 86400
    // = 0, not 1. An occurrence without length stands on its first day.
    const long long lastDay = to > from ? floorDay(to - 1) : firstDay;
    for (long long day = std::max(firstDay, first_); day <= std::min(lastDay, last_); ++day) {
      // The set lasts for all occurrences of the event: where two overlap, the day keeps the start
      // of the one added first.
      if (!shown_.insert(day).second) continue;
      // On the later days of a long occurrence, the start is still that of its first day.
      out_.push_back({civilFromDays(day), from, summary_});
    }
  }

 private:
  static long long floorDay(long long seconds) {
    // Rounds down below zero as well, where plain division would round up: -1 gives -(86400 /
    // 86400) = -1, the day before 1970.
    return seconds >= 0 ? seconds / DaySeconds : -((-seconds + DaySeconds - 1) / DaySeconds);
  }

  long long first_;
  long long last_;
  std::vector<EventDay>& out_;
  icaltimetype start_{};
  const icaltimezone* zone_ = nullptr;
  std::string summary_;
  long long lengthDays_ = 1;
  long long lengthSeconds_ = 0;
  std::set<long long> shown_;
};

void expandRule(const icalrecurrencetype& rule, EventDays& days, const Exclusions& excluded) {
  icalrecur_iterator* occurrences = icalrecur_iterator_new(rule, days.start());
  if (!occurrences) return;  // a rule libical cannot follow: the first occurrence alone
  for (int n = 0; n < MaxOccurrences; ++n) {
    const icaltimetype at = icalrecur_iterator_next(occurrences);
    // A null time marks the end of the rule. Occurrences come in ascending order, so the first one
    // beyond the range ends the walk.
    if (icaltime_is_null_time(at) || days.beyond(at)) break;
    if (!excluded.has(at, days.zone())) days.addOccurrence(at);
  }
  icalrecur_iterator_free(occurrences);
}

// The exclusions come as a copy, because the event's own EXDATEs are added to them before anything
// is expanded.
void expandEvent(icalcomponent* event, EventDays& days, Exclusions excluded) {
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    excluded.add(icalproperty_get_datetime_with_component(p, event), days.zone());
  }
  bool recurs = false;
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
    recurs = true;
    expandRule(icalproperty_get_rrule(p), days, excluded);
  }
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
    recurs = true;
    const icaltimetype at = icalproperty_get_datetime_with_component(p, event);
    if (!icaltime_is_null_time(at) && !excluded.has(at, days.zone())) days.addOccurrence(at);
  }
  // DTSTART counts as an occurrence even if no rule yields it; if one did, its days are already in
  // the set and are not added again. An event that does not recur keeps its start whatever the
  // exclusions say.
  if (!recurs || !excluded.has(days.start(), days.zone())) days.addOccurrence(days.start());
}

}  // namespace

std::vector<EventDay> icalEventDays(const IcalCalendar& calendar, CalendarDate first,
                                    CalendarDate last) {
  ::tzset();  // the local zone as TZ names it now
  const long long firstDay = daysFromCivil(first.year, first.month, first.day);
  const long long lastDay = daysFromCivil(last.year, last.month, last.day);
  const std::map<std::string, Exclusions> replaced = replacedOccurrences(calendar);
  std::vector<EventDay> out;
  for (icalcomponent* event : calendar.events) {
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) continue;
    EventDays days(event, firstDay, lastDay, out);
    if (!days.valid()) continue;
    Exclusions excluded;
    const bool replacement =
        icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
    // A replacing event has the same UID as the series, but the exclusions are meant for the
    // series alone.
    if (!replacement) {
      if (auto found = replaced.find(uidOf(event)); found != replaced.end()) {
        excluded = found->second;
      }
    }
    expandEvent(event, days, excluded);
  }
  return out;
}

}  // namespace jk

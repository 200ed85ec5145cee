/*
 * Picks out the all-day events that return on the same date every year, and writes such events as
 * the text of a new calendar. Reading tests the properties of each event and its single rule, and
 * counts those that fail. Writing builds a tree of libical components, where a parent owns what is
 * added to it, so that freeing the calendar frees its events too.
 */
#include <cstdlib>
#include <memory>

#include "system/ical/ical_calendar.h"

namespace jk {

namespace {

// libical closes each list of a rule with this mark, so a list that begins with it was not given.
bool empty(const short* list) {
  return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Empty, or the one value `value`.
bool emptyOr(const short* list, int value) {
  return empty(list) || (list[0] == value && list[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

// A rule that comes back on DTSTART's month and day every year, without end.
bool everyYear(const icalrecurrencetype& rule, const icaltimetype& start) {
  // For a start on 5 May, BYMONTH=5 with BYMONTHDAY=5 passes, as it only repeats the start;
  // BYMONTHDAY=5,6 or INTERVAL=2 fails.
  return rule.freq == ICAL_YEARLY_RECURRENCE && rule.interval <= 1 && rule.count == 0 &&
         icaltime_is_null_time(rule.until) && emptyOr(rule.by_month, start.month) &&
         emptyOr(rule.by_month_day, start.day) && empty(rule.by_day) && empty(rule.by_year_day) &&
         empty(rule.by_week_no) && empty(rule.by_set_pos) && empty(rule.by_hour) &&
         empty(rule.by_minute) && empty(rule.by_second);
}

bool yearlyAllDay(icalcomponent* event) {
  // A replacing event stands for one occurrence of a series, not for the series.
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) return false;
  if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return false;
  const icaltimetype start = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(start) || !start.is_date) return false;
  if (icalcomponent_count_properties(event, ICAL_RRULE_PROPERTY) != 1) return false;
  icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  return everyYear(icalproperty_get_rrule(rule), start);
}

struct FreeCalendar {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// 2000 is a leap year, so 29 February is a valid start too. The null date is already marked as a
// date without a time.
icaltimetype dateIn2000(int month, int day) {
  icaltimetype date = icaltime_null_date();
  date.year = 2000;
  date.month = month;
  date.day = day;
  return date;
}

// The event belongs to the caller until it is added to a calendar.
icalcomponent* yearlyEvent(const YearlyEntry& entry, const icaltimetype& stamp) {
  icalcomponent* event = icalcomponent_new_vevent();
  icalcomponent_add_property(event, icalproperty_new_uid(entry.uid.c_str()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
  const icaltimetype start = dateIn2000(entry.month, entry.day);
  icalcomponent_add_property(event, icalproperty_new_dtstart(start));
  // DTEND is exclusive, so one day is the start plus 24 hours: 31 December 2000 ends on 1 January
  // 2001.
  icalcomponent_add_property(
      event, icalproperty_new_dtend(icaltime_add(start, icaldurationtype_from_int(24 * 60 * 60))));
  icalrecurrencetype rule;
  // The struct starts with undefined contents; clearing it leaves the lists empty, so that the
  // frequency alone makes the rule.
  icalrecurrencetype_clear(&rule);
  rule.freq = ICAL_YEARLY_RECURRENCE;
  icalcomponent_add_property(event, icalproperty_new_rrule(rule));
  icalcomponent_add_property(event, icalproperty_new_summary(entry.summary.c_str()));
  // A day to remember, not time taken.
  icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  return event;
}

}  // namespace

YearlyEvents icalYearlyEvents(const IcalCalendar& calendar) {
  YearlyEvents found;
  for (icalcomponent* event : calendar.events) {
    if (!yearlyAllDay(event)) {
      ++found.notYearly;
      continue;
    }
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const char* summary = icalcomponent_get_summary(event);
    found.yearly.push_back({start.month, start.day, summary ? summary : ""});
  }
  return found;
}

std::string icalYearlyCalendar(const std::vector<YearlyEntry>& entries, std::int64_t now) {
  std::unique_ptr<icalcomponent, FreeCalendar> calendar(icalcomponent_new_vcalendar());
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(),
                             icalproperty_new_prodid("-//J&K Calendar//jkcal 2.0//EN"));
  const icaltimetype stamp =
      icaltime_from_timet_with_zone(static_cast<time_t>(now), 0, icaltimezone_get_utc_timezone());
  for (const YearlyEntry& entry : entries) {
    icalcomponent_add_component(calendar.get(), yearlyEvent(entry, stamp));
  }
  // This form hands over a buffer that must be freed here, hence the copy into a string first.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string bytes = text ? text : "";
  icalmemory_free_buffer(text);
  return bytes;
}

}  // namespace jk

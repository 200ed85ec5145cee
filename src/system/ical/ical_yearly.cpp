/*
 * Works both ways between calendars and lists of yearly all-day events. Reading sorts the events
 * of a parsed calendar into yearly ones and counts of the rest; writing builds a libical component
 * tree from the entries and turns it into text.
 */
#include <cstdlib>
#include <memory>

#include "system/ical/every_year.h"
#include "system/ical/ical_calendar.h"

namespace jk {

namespace {

// An event with a recurrence id replaces a single occurrence of another, so it is no yearly event
// itself. The rule is parsed only once the list is known to hold exactly one.
bool yearlyAllDay(const IcalEvent& event) {
  if (!icaltime_is_null_time(event.recurrenceId) || event.cancelled) return false;
  if (!event.start.is_date || event.rules.size() != 1) return false;
  return everyYear(icalrecurrencetype_from_string(event.rules[0].c_str()), event.start);
}

struct FreeCalendar {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// 2000 is a leap year, so 29 February is a real day in it too.
icaltimetype dateIn2000(int month, int day) {
  icaltimetype date = icaltime_null_date();
  date.year = 2000;
  date.month = month;
  date.day = day;
  return date;
}

// The event returned has no owner until the caller adds it to a calendar.
icalcomponent* yearlyEvent(const YearlyEntry& entry, const icaltimetype& stamp) {
  icalcomponent* event = icalcomponent_new_vevent();
  icalcomponent_add_property(event, icalproperty_new_uid(entry.uid.c_str()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
  const icaltimetype start = dateIn2000(entry.month, entry.day);
  // DTEND is the first day after the event: one on 31 December 2000 ends on 1 January 2001.
  icalcomponent_add_property(event, icalproperty_new_dtstart(start));
  icalcomponent_add_property(
      event, icalproperty_new_dtend(icaltime_add(start, icaldurationtype_from_int(24 * 60 * 60))));
  icalrecurrencetype rule;
  // Sets every field to its unset state first; the rule then says only "yearly", without end, and
  // the day comes from DTSTART.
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
  for (const IcalEvent& event : calendar.events) {
    if (yearlyAllDay(event)) {
      found.yearly.push_back({event.start.month, event.start.day, event.summary});
    } else {
      ++found.notYearly;
    }
  }
  // These start on a day that does not exist, so they are counted but never listed in `yearly`.
  for (const IcalEvent& event : calendar.notADay) {
    if (yearlyAllDay(event)) {
      ++found.notADay;
    } else {
      ++found.notYearly;
    }
  }
  found.damaged = calendar.damagedEvents;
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
    // The calendar now owns the event and frees it with itself.
    icalcomponent_add_component(calendar.get(), yearlyEvent(entry, stamp));
  }
  // The _r form hands over a buffer the caller must free, hence the copy before it goes.
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string bytes = text ? text : "";
  icalmemory_free_buffer(text);
  return bytes;
}

}  // namespace jk

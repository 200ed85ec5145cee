/*
 * Finds occurrences of hourly, minutely and secondly rules by arithmetic on wall-clock seconds. A
 * search walks day by day: the date parts of the rule accept or reject the whole day, and only an
 * accepted day is searched by hour, minute and second for a point on the grid that starts at
 * DTSTART. A COUNT is turned into an end time once, during construction, by counting occurrences
 * per day with the same day test and search. After that, a search needs only the start, the step
 * and that end.
 */
#include "system/ical/fine_rule.h"

#include <algorithm>

#include "system/ical/civil_days.h"

namespace jk {

namespace {

constexpr long long DaySeconds = 86400;
// The most slots a COUNT is counted over before the rule is taken as ended.
constexpr long long MaxCountedSlots = 20'000'000;

// Rounds toward minus infinity, where plain division rounds toward zero, so times before 1970 fall
// in the right day: floorDiv(-1, 86400) is -1, not 0. The divisor must be positive.
long long floorDiv(long long a, long long b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
long long floorMod(long long a, long long b) {
  return a - floorDiv(a, b) * b;
}

bool none(const short* list) {
  return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}
int size(const short* list) {
  int n = 0;
  while (list[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
  return n;
}
bool listed(const short* list, int value) {
  for (int i = 0; list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
    if (list[i] == value) return true;
  }
  return false;
}
// Empty (every value) or naming it, counted from 1 or (negative) from the last.
bool allows(const short* list, int value, int last) {
  if (none(list)) return true;
  for (int i = 0; list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
    if (list[i] == value || list[i] == value - last - 1) return true;
  }
  return false;
}
int smallest(const short* list, int otherwise) {
  if (none(list)) return otherwise;
  int least = list[0];
  for (int i = 1; list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) least = std::min<int>(least, list[i]);
  return least;
}

}  // namespace

bool FineRule::followed(const icalrecurrencetype& rule) {
  return none(rule.by_week_no) && none(rule.by_set_pos);
}

// The rule is kept by reference, so the caller's rule must outlive this object.
FineRule::FineRule(const icalrecurrencetype& rule, long long start, std::optional<long long> until,
                   long long horizon)
    : rule_(rule), start_(start), until_(until) {
  const long long unit = rule.freq == ICAL_HOURLY_RECURRENCE     ? 3600
                         : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60
                                                                 : 1;
  unit_ = unit * rule.interval;
  if (rule.count > 0) {
    // The step must be set before this call, because counting already searches the grid. The
    // earlier of the two ends wins.
    const auto last = untilFromCount(horizon);
    if (last && (!until_ || *last < *until_)) until_ = last;
  }
}

bool FineRule::dayAllowed(long long day) const {
  const CalendarDate d = civilFromDays(day);
  // The length is the distance between the firsts of two months; for December, 12 % 12 + 1 gives
  // January of the next year.
  const int monthLength =
      static_cast<int>(daysFromCivil(d.month == 12 ? d.year + 1 : d.year, d.month % 12 + 1, 1) -
                       daysFromCivil(d.year, d.month, 1));
  const long long yearBegin = daysFromCivil(d.year, 1, 1);
  const int yearDay = static_cast<int>(day - yearBegin) + 1;
  const int yearLength = static_cast<int>(daysFromCivil(d.year + 1, 1, 1) - yearBegin);
  if (!none(rule_.by_month) && !listed(rule_.by_month, d.month)) return false;
  if (!allows(rule_.by_month_day, d.day, monthLength)) return false;
  if (!allows(rule_.by_year_day, yearDay, yearLength)) return false;
  if (none(rule_.by_day)) return true;
  // Gives libical's numbering, Sunday as 1: day 0 is floorMod(4, 7) + 1 = 5, Thursday. Below, only
  // the weekday of a BYDAY entry is compared, so a number in front of it has no effect.
  const int weekday = static_cast<int>(floorMod(day + 4, 7)) + 1;  // 1 January 1970: Thursday
  for (int i = 0; rule_.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
    if (static_cast<int>(icalrecurrencetype_day_day_of_week(rule_.by_day[i])) == weekday) {
      return true;
    }
  }
  return false;
}

// The occurrences stand on a grid from DTSTART: every hour, minute or second of the step. An
// hourly grid point stands for its hour, whose minutes and seconds BYMINUTE and BYSECOND give;
// a minutely one for its minute.
std::optional<long long> FineRule::firstInDay(long long day, int from, int before) const {
  const long long dayStart = day * DaySeconds;
  const bool hourly = rule_.freq == ICAL_HOURLY_RECURRENCE;
  const bool minutely = rule_.freq == ICAL_MINUTELY_RECURRENCE;
  // The grid is anchored on the whole minute or hour of the start, so its own seconds or minutes
  // don't shift the step test. A start at 09:20 with a step of two hours accepts hours 9, 11 and
  // 13, and without BYMINUTE each gives minute 20.
  const long long startMinute = start_ - floorMod(start_, 60);
  const long long startHour = start_ - floorMod(start_, 3600);
  const int second = smallest(rule_.by_second, static_cast<int>(floorMod(start_, 60)));
  const int minute = smallest(rule_.by_minute, static_cast<int>(floorMod(start_, 3600) / 60));
  for (int h = from / 3600; h < 24 && h * 3600 < before; ++h) {
    if (!none(rule_.by_hour) && !listed(rule_.by_hour, h)) continue;
    const long long hourStart = dayStart + h * 3600;
    if (hourly) {
      if (floorMod(hourStart - startHour, unit_) != 0) continue;
      const long long at = hourStart + minute * 60 + second;
      if (at >= dayStart + from && at < dayStart + before) return at;
      continue;
    }
    // Only the hour that holds `from` begins partway: 09:35 is 34500, and 34500 % 3600 / 60 is
    // minute 35. Later hours begin at minute 0.
    const int firstMinute = h == from / 3600 ? from % 3600 / 60 : 0;
    for (int m = firstMinute; m < 60; ++m) {
      if (!none(rule_.by_minute) && !listed(rule_.by_minute, m)) continue;
      const long long minuteStart = hourStart + m * 60;
      if (minuteStart >= dayStart + before) return std::nullopt;
      if (minutely) {
        if (floorMod(minuteStart - startMinute, unit_) != 0) continue;
        const long long at = minuteStart + second;
        if (at >= dayStart + from && at < dayStart + before) return at;
        continue;
      }
      const long long lowest = std::max(minuteStart, dayStart + from);
      if (none(rule_.by_second)) {
        // The nearest grid point at or after `lowest`. With a start at 0, a step of 45 and
        // `lowest` at 60, floorMod(-60, 45) is 30, which gives 90, twice the step.
        const long long at = lowest + floorMod(start_ - lowest, unit_);
        if (at < minuteStart + 60 && at < dayStart + before) return at;
        continue;
      }
      // BYSECOND may list its values in any order, so all are tried and the earliest that lies on
      // the grid is kept.
      std::optional<long long> earliest;
      for (int i = 0; rule_.by_second[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const long long at = minuteStart + rule_.by_second[i];
        if (at >= lowest && at < minuteStart + 60 && at < dayStart + before &&
            floorMod(at - start_, unit_) == 0 && (!earliest || at < *earliest)) {
          earliest = at;
        }
      }
      if (earliest) return earliest;
    }
  }
  return std::nullopt;
}

std::optional<long long> FineRule::first(long long from, long long before) const {
  from = std::max(from, start_);
  // UNTIL itself may be an occurrence, while `before` is exclusive, hence the added second.
  if (until_) before = std::min(before, *until_ + 1);
  for (long long day = floorDiv(from, DaySeconds); day * DaySeconds < before; ++day) {
    if (!dayAllowed(day)) continue;
    const long long dayStart = day * DaySeconds;
    // The bounds become times of day: on days after the first, `from` is clamped to 0, and on days
    // before the last, `before` is clamped to 86400.
    const int fromTime = static_cast<int>(std::max(from - dayStart, 0LL));
    const int beforeTime = static_cast<int>(std::min(before - dayStart, DaySeconds));
    if (auto at = firstInDay(day, fromTime, beforeTime)) return at;
  }
  return std::nullopt;
}

// How many occurrences one grid point stands for: BYMINUTE and BYSECOND expand an hour, BYSECOND
// a minute.
long long FineRule::spread() const {
  if (rule_.freq == ICAL_HOURLY_RECURRENCE) {
    // An absent list counts as one value, the start's own. BYMINUTE=0,30 with BYSECOND=0,20,40
    // gives 2 * 3 = 6.
    return std::max(1, size(rule_.by_minute)) * std::max(1, size(rule_.by_second));
  }
  if (rule_.freq == ICAL_MINUTELY_RECURRENCE) return std::max(1, size(rule_.by_second));
  return 1;
}

// The occurrences of a whole day, for COUNT.
long long FineRule::countInDay(long long day) const {
  const long long dayStart = std::max(day * DaySeconds, start_);
  const long long dayEnd = (day + 1) * DaySeconds;
  if (dayStart >= dayEnd) return 0;
  const bool hourly = rule_.freq == ICAL_HOURLY_RECURRENCE;
  const bool minutely = rule_.freq == ICAL_MINUTELY_RECURRENCE;
  // These parts remove grid points instead of multiplying them, so the even spacing is lost and
  // the day has to be searched point by point.
  const bool timesLimited = !none(rule_.by_hour) || (!hourly && !none(rule_.by_minute)) ||
                            (!hourly && !minutely && !none(rule_.by_second));
  if (!timesLimited) {
    // The grid points from dayStart on, before dayEnd.
    const long long firstPoint = dayStart + floorMod(start_ - dayStart, unit_);
    // A two-hour step from 09:00 has (86399 - 32400) / 7200 + 1 = 8 points left on its first day,
    // 09:00 to 23:00.
    return firstPoint < dayEnd ? ((dayEnd - 1 - firstPoint) / unit_ + 1) * spread() : 0;
  }
  long long count = 0;
  // The search gives one time for each grid point, so each hit adds everything that point stands
  // for.
  for (auto at = first(dayStart, dayEnd); at; at = first(*at + 1, dayEnd)) count += spread();
  return count;
}

// Gives the last second the COUNT allows, or nothing when the horizon is reached first. Whole days
// are subtracted until the remaining count fits in one day, and only that day is walked point by
// point.
std::optional<long long> FineRule::untilFromCount(long long horizon) const {
  long long left = rule_.count;
  long long slots = 0;
  for (long long day = floorDiv(start_, DaySeconds); day * DaySeconds <= horizon; ++day) {
    if (!dayAllowed(day)) continue;
    const long long inDay = countInDay(day);
    slots += inDay;
    if (slots > MaxCountedSlots) return day * DaySeconds;
    if (inDay < left) {
      left -= inDay;
      continue;
    }
    // The last one falls in this day: in the hour or minute of one of its grid points.
    const long long dayEnd = (day + 1) * DaySeconds;
    auto at = first(std::max(day * DaySeconds, start_), dayEnd);
    // An hourly rule from 09:00 with COUNT=5 and BYMINUTE=0,30 has two occurrences per point: 5
    // drops to 3 and then 1, which stops at 11:00.
    while (at && left > spread()) {
      left -= spread();
      at = first(*at + 1, dayEnd);
    }
    if (!at) return day * DaySeconds;
    const long long slot = rule_.freq == ICAL_HOURLY_RECURRENCE     ? 3600
                           : rule_.freq == ICAL_MINUTELY_RECURRENCE ? 60
                                                                    : 1;
    // Rounds up to the last second of the point's hour or minute, so 11:00 gives 11:59:59; for a
    // secondly rule it is the time itself.
    return *at - floorMod(*at, slot) + slot - 1;
  }
  return std::nullopt;
}

}  // namespace jk

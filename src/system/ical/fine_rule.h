#pragma once
#include <libical/ical.h>

#include <optional>

namespace jk {

// A rule that repeats by the hour, minute or second, followed by arithmetic on the wall clock of
// its zone rather than step by step, so that a day costs the same whether the rule began last
// week or in 1601, and however seldom its BY parts let it occur. Times are wall-clock seconds
// since 1970 (days * 86400 + the time of day).
class FineRule {
 public:
  // `start` is DTSTART, `until` the rule's UNTIL as a wall clock of the same zone (or none);
  // a COUNT is followed up to `horizon` at most.
  FineRule(const icalrecurrencetype& rule, long long start, std::optional<long long> until,
           long long horizon);

  static bool fine(const icalrecurrencetype& rule) {
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
           rule.freq == ICAL_HOURLY_RECURRENCE;
  }
  // Whether the reader follows it: BYWEEKNO and BYSETPOS have no plain meaning here.
  static bool followed(const icalrecurrencetype& rule);

  // The first occurrence from `from` on and before `before`, if any.
  std::optional<long long> first(long long from, long long before) const;

 private:
  bool dayAllowed(long long day) const;
  // The first occurrence in a day from a time of day on and before another, if any.
  std::optional<long long> firstInDay(long long day, int from, int before) const;
  long long spread() const;
  long long countInDay(long long day) const;
  std::optional<long long> untilFromCount(long long horizon) const;

  const icalrecurrencetype& rule_;
  long long start_;
  long long unit_;  // the step in seconds: INTERVAL hours, minutes or seconds
  std::optional<long long> until_;
};

}  // namespace jk

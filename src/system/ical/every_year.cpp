/*
 * Tells whether a recurrence rule lands once a year on its start's own month and day without end,
 * by finding each other part absent or redundant.
 */
#include "system/ical/every_year.h"

namespace jk {

namespace {

bool empty(const short* list) {
  return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Empty, or the one value `value`.
bool emptyOr(const short* list, int value) {
  return empty(list) || (list[0] == value && list[1] == ICAL_RECURRENCE_ARRAY_MAX);
}

}  // namespace

bool everyYear(const icalrecurrencetype& rule, const icaltimetype& start) {
  // With a start on 14 March, BYMONTH=3 and BYMONTHDAY=14 pass because they only repeat it;
  // BYMONTHDAY=14,15 fails.
  return rule.freq == ICAL_YEARLY_RECURRENCE && rule.interval <= 1 && rule.count == 0 &&
         icaltime_is_null_time(rule.until) && emptyOr(rule.by_month, start.month) &&
         emptyOr(rule.by_month_day, start.day) && empty(rule.by_day) && empty(rule.by_year_day) &&
         empty(rule.by_week_no) && empty(rule.by_set_pos) && empty(rule.by_hour) &&
         empty(rule.by_minute) && empty(rule.by_second);
}

}  // namespace jk

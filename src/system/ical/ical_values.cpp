/*
 * Turns the text of iCalendar values into libical types, and gives back nothing where the text
 * cannot be used. A time goes through timeValue, which has libical parse it, checks the result
 * with usableTime, then looks up its TZID through parameterValue and ZoneNames. notADayValue reads
 * the digits itself, to tell a well-written date that its month lacks from mere garbage.
 */
#include "system/ical/ical_values.h"

#include "system/ical/ical_calendar.h"

namespace jk {

// The first zone added under a TZID stays, and so does an answer find has already given, even an
// empty one: a file's own zones must be added before any time is read. The pointers are only
// borrowed.
void ZoneNames::add(icaltimezone* zone) {
  if (const char* tzid = icaltimezone_get_tzid(zone)) known_.emplace(tzid, zone);
}

icaltimezone* ZoneNames::find(const std::string& tzid) {
  if (auto found = known_.find(tzid); found != known_.end()) return found->second;
  // First as a place name such as Europe/Berlin, then as an identifier in libical's own form.
  icaltimezone* zone = icaltimezone_get_builtin_timezone(tzid.c_str());
  if (!zone) zone = icaltimezone_get_builtin_timezone_from_tzid(tzid.c_str());
  known_.emplace(tzid, zone);  // a name no zone has stays floating, and is asked once
  return zone;
}

// `name` must be in capitals, as only the key read from the text is raised to them. In
// ";VALUE=DATE;TZID=X" the first round stops at the second ';', where the next begins.
std::string parameterValue(std::string_view parameters, std::string_view name) {
  std::size_t at = 0;
  while (at < parameters.size()) {
    // Each parameter begins with ';'; a quoted value may hold ';' and ','.
    ++at;
    const std::size_t equals = parameters.find('=', at);
    if (equals == std::string_view::npos) return {};
    std::string key;
    for (std::size_t i = at; i < equals; ++i) {
      const char c = parameters[i];
      key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::size_t end = equals + 1;
    std::string value;
    bool quoted = false;
    for (; end < parameters.size(); ++end) {
      const char c = parameters[end];
      if (c == '"') {
        quoted = !quoted;
        continue;
      }
      if (!quoted && (c == ';' || c == ',')) break;
      value += c;
    }
    if (key == name) return value;
    while (end < parameters.size() && parameters[end] != ';') ++end;
    at = end;
  }
  return {};
}

bool usableTime(const icaltimetype& t) {
  if (icaltime_is_null_time(t) || t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) {
    return false;
  }
  // The month must be known to be 1 to 12 before its length is asked for.
  if (t.day < 1 || t.day > icaltime_days_in_month(t.month, t.year)) return false;
  return t.is_date || (t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
                       t.second >= 0 && t.second < 60);
}

std::optional<icaltimetype> timeValue(const std::string& value, const IcsLine& line,
                                      ZoneNames& zones) {
  if (value.size() != 8 && value.size() != 15 && value.size() != 16) return std::nullopt;
  icaltimetype t = icaltime_from_string(value.c_str());
  if (!usableTime(t)) return std::nullopt;
  // A value ending in Z already has UTC as its zone, so a TZID beside it is ignored; a date takes
  // no zone.
  if (!t.is_date && !t.zone) {
    const std::string tzid = parameterValue(line.parameters, "TZID");
    if (!tzid.empty()) t.zone = zones.find(tzid);
  }
  return t;
}

namespace {

// The number the digits of value[at, at + count) write; -1 when one is no digit.
int digits(const std::string& value, std::size_t at, std::size_t count) {
  int number = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (value[i] < '0' || value[i] > '9') return -1;
    number = number * 10 + (value[i] - '0');
  }
  return number;
}

}  // namespace

std::optional<icaltimetype> notADayValue(const std::string& value) {
  // YYYYMMDD, or YYYYMMDDThhmmss with a Z after it or not.
  const bool date = value.size() == 8;
  if (!date && !(value.size() == 15 || (value.size() == 16 && value[15] == 'Z'))) {
    return std::nullopt;
  }
  icaltimetype t = date ? icaltime_null_date() : icaltime_null_time();
  t.year = digits(value, 0, 4);
  t.month = digits(value, 4, 2);
  t.day = digits(value, 6, 2);
  // Month 0 and day 0 pass here, and so count as days that do not exist; only -1, a non-digit, is
  // refused.
  if (t.year < 1 || t.month < 0 || t.day < 0) return std::nullopt;
  if (!date) {
    if (value[8] != 'T') return std::nullopt;
    t.hour = digits(value, 9, 2);
    t.minute = digits(value, 11, 2);
    t.second = digits(value, 13, 2);
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 ||
        t.second > 59) {
      return std::nullopt;
    }
  }
  // 20230229 gives 29 > 28 and is returned; 20240229 is a real day and gives nothing.
  const bool aDay = t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                    t.day <= icaltime_days_in_month(t.month, t.year);
  if (aDay) return std::nullopt;
  return t;
}

std::optional<icalrecurrencetype> ruleValue(const std::string& value) {
  const icalrecurrencetype rule = icalrecurrencetype_from_string(value.c_str());
  // libical reports a rule it cannot parse as one without a frequency. A null `until` below means
  // the rule has no end date.
  if (rule.freq == ICAL_NO_RECURRENCE || rule.interval < 1) return std::nullopt;
  if (!icaltime_is_null_time(rule.until) && !usableTime(rule.until)) return std::nullopt;
  return rule;
}

}  // namespace jk

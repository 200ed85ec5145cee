#include "system/ical/ical_values.h"

#include "system/ical/ical_calendar.h"

namespace jk {

void ZoneNames::add(icaltimezone* zone) {
  if (const char* tzid = icaltimezone_get_tzid(zone)) known_.emplace(tzid, zone);
}

icaltimezone* ZoneNames::find(const std::string& tzid) {
  if (auto found = known_.find(tzid); found != known_.end()) return found->second;
  icaltimezone* zone = icaltimezone_get_builtin_timezone(tzid.c_str());
  if (!zone) zone = icaltimezone_get_builtin_timezone_from_tzid(tzid.c_str());
  known_.emplace(tzid, zone);  // a name no zone has stays floating, and is asked once
  return zone;
}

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
  if (t.day < 1 || t.day > icaltime_days_in_month(t.month, t.year)) return false;
  return t.is_date || (t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
                       t.second >= 0 && t.second < 60);
}

std::optional<icaltimetype> timeValue(const std::string& value, const IcsLine& line,
                                      ZoneNames& zones) {
  if (value.size() != 8 && value.size() != 15 && value.size() != 16) return std::nullopt;
  icaltimetype t = icaltime_from_string(value.c_str());
  if (!usableTime(t)) return std::nullopt;
  if (!t.is_date && !t.zone) {
    const std::string tzid = parameterValue(line.parameters, "TZID");
    if (!tzid.empty()) t.zone = zones.find(tzid);
  }
  return t;
}

std::optional<icalrecurrencetype> ruleValue(const std::string& value) {
  const icalrecurrencetype rule = icalrecurrencetype_from_string(value.c_str());
  if (rule.freq == ICAL_NO_RECURRENCE || rule.interval < 1) return std::nullopt;
  if (!icaltime_is_null_time(rule.until) && !usableTime(rule.until)) return std::nullopt;
  return rule;
}

}  // namespace jk

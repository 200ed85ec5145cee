// Reading a file: the scanner finds its events and time zones, and only the lines of them that
// are used reach libical, one value at a time (a time zone as one small component), so that no
// line, nesting or count the file holds can make libical's parser slow, deep or loud.
#include <algorithm>
#include <array>

#include "system/ical/fine_rule.h"
#include "system/ical/ical_calendar.h"
#include "system/ical/ical_values.h"
#include "system/ical/ics_scanner.h"

namespace jk {

namespace {

// A time zone is a few lines; one larger than this is no real one. The file's zones together
// stay under the second bound.
constexpr std::size_t MaxZoneBytes = 64u << 10;
constexpr std::size_t MaxZonesBytes = 1u << 20;
// The parts left out that are named one by one; past them, a count.
constexpr std::size_t MaxNamedDamage = 50;

void leaveOut(IcalCalendar& calendar, int line, std::string what) {
  ++calendar.damagedParts;
  if (calendar.damaged.size() < MaxNamedDamage) calendar.damaged.push_back({line, std::move(what)});
}

constexpr std::array EventLines = {"DTSTART", "DTEND", "DURATION", "RRULE",  "RDATE",
                                   "EXDATE",  "UID",   "SUMMARY",  "STATUS", "RECURRENCE-ID"};
constexpr std::array ZonePartLines = {"BEGIN",      "END",   "DTSTART", "TZOFFSETFROM",
                                      "TZOFFSETTO", "RRULE", "RDATE",   "TZNAME"};

bool oneOf(std::string_view name, const auto& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool keepLine(std::string_view component, std::string_view part, std::string_view line) {
  if (component == "VEVENT") return part == "VEVENT" && oneOf(line, EventLines);
  if (component == "VTIMEZONE") {
    if (part == "VTIMEZONE") return line == "TZID";
    return (part == "STANDARD" || part == "DAYLIGHT") && oneOf(line, ZonePartLines);
  }
  return false;
}

std::string lineText(const IcsLine& line) {
  if (line.name == "BEGIN" || line.name == "END") return line.name + ":" + line.value + "\r\n";
  return line.name + line.parameters + ":" + line.value + "\r\n";
}

bool shortList(const short* list, int most) {
  for (int i = 0; i <= most; ++i) {
    if (list[i] == ICAL_RECURRENCE_ARRAY_MAX) return true;
  }
  return false;
}

// A zone's rule changes the offset once or twice a year: one that could change it more often
// (every second from 1601) is not followed.
bool zoneRule(const icalrecurrencetype& rule) {
  return rule.freq == ICAL_YEARLY_RECURRENCE && shortList(rule.by_second, 1) &&
         shortList(rule.by_minute, 1) && shortList(rule.by_hour, 1) &&
         shortList(rule.by_month, 1) && shortList(rule.by_month_day, 7) &&
         shortList(rule.by_year_day, 1) && shortList(rule.by_week_no, 1) &&
         shortList(rule.by_day, 7) && shortList(rule.by_set_pos, 1);
}

// The zone's text for libical, or why it cannot be used.
std::string zoneText(const IcsComponent& zone, std::string& why) {
  std::string text = "BEGIN:VTIMEZONE\r\n";
  ZoneNames none;
  for (const IcsLine& line : zone.lines) {
    if (line.name == "RRULE") {
      const auto rule = ruleValue(line.value);
      if (!rule || !zoneRule(*rule)) {
        why = "a rule that is not yearly at line " + std::to_string(line.line);
        return {};
      }
    } else if (line.name == "DTSTART" && !timeValue(line.value, line, none)) {
      why = "a start that cannot be read at line " + std::to_string(line.line);
      return {};
    }
    text += lineText(line);
    if (text.size() > MaxZoneBytes) {
      why = "larger than " + std::to_string(MaxZoneBytes >> 10) + " KB";
      return {};
    }
  }
  return text + "END:VTIMEZONE\r\n";
}

void readZone(const IcsComponent& c, IcalCalendar& calendar, ZoneNames& zones,
              std::size_t& zonesBytes) {
  std::string why = c.damage;
  std::string text;
  if (why.empty()) text = zoneText(c, why);
  if (why.empty() && (zonesBytes += text.size()) > MaxZonesBytes) why = "one time zone too many";
  icalcomponent* component = nullptr;
  if (why.empty()) {
    component = icalparser_parse_string(text.c_str());
    if (!component || icalcomponent_isa(component) != ICAL_VTIMEZONE_COMPONENT ||
        icalcomponent_count_errors(component) > 0) {
      why = "a line that cannot be read";
    }
  }
  std::unique_ptr<icaltimezone, FreeZone> zone;
  if (why.empty()) {
    zone.reset(icaltimezone_new());
    if (!icaltimezone_set_component(zone.get(), component)) why = "no TZID";
    component = nullptr;  // the zone has it now
  }
  if (component) icalcomponent_free(component);
  if (!why.empty()) {
    leaveOut(calendar, c.line, "a time zone that cannot be read (" + why + ")");
    return;
  }
  zones.add(zone.get());
  calendar.zones.push_back(std::move(zone));
}

std::string textValue(const std::string& value) {
  if (value.empty()) return {};
  icalvalue* text = icalvalue_new_from_string(ICAL_TEXT_VALUE, value.c_str());
  if (!text) return value;
  const char* unescaped = icalvalue_get_text(text);
  std::string out = unescaped ? unescaped : "";
  icalvalue_free(text);
  return out;
}

// The times of a date list (EXDATE, RDATE: a period's start); false when one cannot be read.
bool timeList(const IcsLine& line, ZoneNames& zones, std::vector<icaltimetype>& out) {
  std::size_t at = 0;
  while (at <= line.value.size()) {
    std::size_t end = line.value.find(',', at);
    if (end == std::string::npos) end = line.value.size();
    std::string one = line.value.substr(at, end - at);
    if (const auto slash = one.find('/'); slash != std::string::npos) one.resize(slash);
    const auto t = timeValue(one, line, zones);
    if (!t) return false;
    out.push_back(*t);
    at = end + 1;
  }
  return true;
}

std::string at(const char* what, const IcsLine& line) {
  return std::string(what) + " at line " + std::to_string(line.line);
}

// Its DTSTART as the file writes it, and where.
std::string startOf(const IcsComponent& c) {
  for (const IcsLine& line : c.lines) {
    if (line.name == "DTSTART") return line.value + " at line " + std::to_string(line.line);
  }
  return {};
}

// The event a component holds, or why it cannot be used. `notADay` tells whether its start is
// a date its month does not have (the event is then read all the same).
std::string readEvent(const IcsComponent& c, ZoneNames& zones, IcalEvent& event, bool& notADay) {
  event.line = c.line;
  bool started = false;
  notADay = false;
  for (const IcsLine& line : c.lines) {
    if (line.name == "DTSTART") {
      auto t = timeValue(line.value, line, zones);
      if (!t && (t = notADayValue(line.value))) notADay = true;
      if (!t) return at("a start that cannot be read", line);
      if (started) return at("a second start", line);
      event.start = *t;
      started = true;
    } else if (line.name == "DTEND") {
      if (const auto t = timeValue(line.value, line, zones)) event.end = *t;
    } else if (line.name == "DURATION") {
      const icaldurationtype d = icaldurationtype_from_string(line.value.c_str());
      if (!icaldurationtype_is_bad_duration(d) && started && !notADay) {
        event.end = icaltime_add(event.start, d);
      }
    } else if (line.name == "RRULE") {
      const auto rule = ruleValue(line.value);
      if (!rule) return at("a rule that cannot be read", line);
      if (FineRule::fine(*rule) && !FineRule::followed(*rule)) {
        return at("a rule this reader does not follow", line);
      }
      event.rules.push_back(line.value);
    } else if (line.name == "RDATE") {
      if (!timeList(line, zones, event.dates)) return at("a date that cannot be read", line);
    } else if (line.name == "EXDATE") {
      if (!timeList(line, zones, event.leftOut)) return at("a date that cannot be read", line);
    } else if (line.name == "RECURRENCE-ID") {
      const auto t = timeValue(line.value, line, zones);
      if (!t) return at("a RECURRENCE-ID that cannot be read", line);
      event.recurrenceId = *t;
    } else if (line.name == "SUMMARY") {
      event.summary = textValue(line.value);
    } else if (line.name == "UID") {
      event.uid = line.value;
    } else if (line.name == "STATUS") {
      event.cancelled = line.value == "CANCELLED" || line.value == "cancelled";
    }
  }
  if (!started) return "no start";
  if (notADay || !usableTime(event.end) || icaltime_compare(event.end, event.start) < 0) {
    event.end = icaltime_null_time();
  }
  return {};
}

// Where the last whole line of `text` ends, looked for from `from` on (the bytes before it were
// looked at before): after a line break that the next line does not continue. 0 when none does.
std::size_t wholeLinesEnd(std::string_view text, std::size_t from) {
  std::size_t end = 0;
  for (std::size_t i = std::max<std::size_t>(from, 1); i < text.size(); ++i) {
    const char before = text[i - 1];
    const bool lineBreak = before == '\n' || (before == '\r' && text[i] != '\n');
    if (lineBreak && text[i] != ' ' && text[i] != '\t') end = i;
  }
  return end;
}

// The scanner, fed the text's whole lines from its beginning as its pieces come: no more of the
// text is held than a piece and the line it ends in.
class PieceScanner {
 public:
  PieceScanner(IcsTextPieces& text, IcsScanner::KeepFunction keep) : text_(text), scanner_(keep) {
    text_.restart();
  }

  bool next(IcsComponent& c) {
    for (;;) {
      if (scanner_.next(c)) return true;
      if (ended_) return false;
      buffer_.erase(0, fed_);
      const std::size_t looked = buffer_.size();
      ended_ = !text_.next(buffer_);
      fed_ = ended_ ? buffer_.size() : wholeLinesEnd(buffer_, looked);
      scanner_.feed(std::string_view(buffer_).substr(0, fed_), ended_);
    }
  }
  const IcsScanner& scanner() const { return scanner_; }

 private:
  IcsTextPieces& text_;
  IcsScanner scanner_;
  std::string buffer_;
  std::size_t fed_ = 0;  // the bytes of buffer_ the scanner has
  bool ended_ = false;
};

}  // namespace

IcalCalendar* parseIcal(IcsTextPieces& text, std::string& error) {
  auto calendar = std::make_unique<IcalCalendar>();
  ZoneNames zones;
  {
    // The zones first: an event may name one that stands after it.
    PieceScanner scanner(text, keepLine);
    IcsComponent c;
    std::size_t zonesBytes = 0;
    while (scanner.next(c)) {
      if (c.name == "VTIMEZONE") readZone(c, *calendar, zones, zonesBytes);
    }
    if (!scanner.scanner().sawCalendarBegin()) {
      error = "no BEGIN:VCALENDAR";
      return nullptr;
    }
    if (!scanner.scanner().sawCalendarEnd()) {
      error = "no END:VCALENDAR";
      return nullptr;
    }
  }
  PieceScanner scanner(text, keepLine);
  IcsComponent c;
  while (scanner.next(c)) {
    if (c.name != "VEVENT") continue;
    IcalEvent event;
    bool notADay = false;
    const std::string why = c.damage.empty() ? readEvent(c, zones, event, notADay) : c.damage;
    if (why.empty() && notADay) {
      // Said as damage is, but not counted with it: the event is read, its day is not there.
      leaveOut(*calendar, c.line,
               "an event whose start is not a day of its month (" + startOf(c) + ")");
      calendar->notADay.push_back(std::move(event));
    } else if (why.empty()) {
      calendar->events.push_back(std::move(event));
    } else {
      ++calendar->damagedEvents;
      leaveOut(*calendar, c.line, "an event that cannot be read (" + why + ")");
    }
  }
  std::stable_sort(calendar->damaged.begin(), calendar->damaged.end(),
                   [](const IcsDamage& a, const IcsDamage& b) { return a.line < b.line; });
  return calendar.release();
}

IcalCalendar* parseIcal(std::string_view text, std::string& error) {
  IcsTextInMemory whole(text);
  return parseIcal(whole, error);
}

void releaseIcal(IcalCalendar* calendar) {
  delete calendar;
}

std::vector<IcsDamage> icalDamage(const IcalCalendar& calendar) {
  std::vector<IcsDamage> damage = calendar.damaged;
  const int more = calendar.damagedParts - static_cast<int>(damage.size());
  if (more > 0) damage.push_back({0, std::to_string(more) + " more parts that cannot be read"});
  return damage;
}

}  // namespace jk

#include <cctype>

#include "system/ical/ical_calendar.h"

namespace jk {

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Whether a line of the text reads `wanted` (in any case, blanks after it allowed). The parser
// takes a calendar cut off before its end as whole, so the text itself is asked.
bool hasLine(std::string_view text, std::string_view wanted) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    if (sameLetters(line, wanted)) return true;
    at = end + 1;
  }
  return false;
}

void collectEvents(icalcomponent* calendar, std::vector<icalcomponent*>& events) {
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
       event; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    events.push_back(event);
  }
}

// The first parse error libical wrote into the tree, as its text.
std::string firstError(icalcomponent* component) {
  if (icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY)) {
    const char* text = icalproperty_get_xlicerror(error);
    return text ? text : "a parse error";
  }
  for (icalcomponent* inner = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
       inner; inner = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
    std::string found = firstError(inner);
    if (!found.empty()) return found;
  }
  return {};
}

}  // namespace

IcalCalendar* parseIcal(std::string_view text, std::string& error) {
  if (!hasLine(text, "BEGIN:VCALENDAR")) {
    error = "no BEGIN:VCALENDAR";
    return nullptr;
  }
  if (!hasLine(text, "END:VCALENDAR")) {
    error = "no END:VCALENDAR";
    return nullptr;
  }
  if (text.find('\0') != std::string_view::npos) {
    error = "a NUL byte in the text";
    return nullptr;
  }
  const std::string copy(text);  // libical reads a C string
  icalcomponent* root = icalparser_parse_string(copy.c_str());
  if (!root) {
    error = "not an iCalendar file";
    return nullptr;
  }
  if (icalcomponent_count_errors(root) > 0) {
    error = firstError(root);
    // A line of libical's text at most: no line ends in a message.
    for (char& c : error) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    icalcomponent_free(root);
    return nullptr;
  }
  auto* calendar = new IcalCalendar{root, {}};
  if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
    collectEvents(root, calendar->events);
  } else {
    // Several calendars in one text come as one tree under a root of libical's.
    for (icalcomponent* inner = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
         inner; inner = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT)) {
      collectEvents(inner, calendar->events);
    }
  }
  return calendar;
}

void releaseIcal(IcalCalendar* calendar) {
  if (!calendar) return;
  icalcomponent_free(calendar->root);
  delete calendar;
}

}  // namespace jk

/*
 * Reads an iCalendar file through a parser module loaded on demand, keeps the parsed calendar with
 * notes on its damaged parts, and passes later queries back to that same module.
 */
#include "system/ics_calendar.h"

#include "system/module_loader.h"
#include "system/shown_text.h"

namespace jk {

namespace {

const IcalModule& icalModule() {
  try {
    const auto factory = reinterpret_cast<IcalModuleFactoryFunction>(
        loadModuleFactory("jkcal-ical", IcalModuleFactory));
    return *factory();
  } catch (const ModuleMissing& missing) {
    throw IcsError(std::string("cannot read or write iCalendar files: ") + missing.what());
  }
}

}  // namespace

IcsCalendar IcsCalendar::read(const std::filesystem::path& path) {
  const std::string shown = shownText(cutPath(path.string()));
  IcalCalendar* parsed = nullptr;
  const IcalModule* loaded = nullptr;
  {
    // The file is read through twice in pieces, and closed once read: the events keep what
    // they need of it.
    IcsFileText text(path.string(), shown);
    loaded = &icalModule();
    std::string error;
    parsed = loaded->parse(text, error);
    // Checked before the parse result: a failed read just ends the text early, so the parser may
    // still return a calendar from part of the file.
    if (!text.failure().empty()) {
      // No IcsCalendar owns it yet, so it is released by hand.
      if (parsed) loaded->release(parsed);
      throw IcsError(text.failure());
    }
    if (!parsed)
      throw IcsError(shown + " is not a usable iCalendar file: " + shownText(cutValue(error)));
  }
  const IcalModule& module = *loaded;
  // Owns the parsed calendar from here, so a throw while building the notes still releases it.
  IcsCalendar calendar(module, parsed);
  for (const IcsDamage& damage : module.damage(*parsed)) {
    const std::string where = damage.line > 0 ? ":" + std::to_string(damage.line) : "";
    calendar.notes_.push_back(shown + where + ": " + shownText(cutValue(damage.what)) +
                              ", left out");
  }
  return calendar;
}

std::vector<EventDay> IcsCalendar::eventDays(CalendarDate first, CalendarDate last) const {
  return module_->eventDays(*calendar_, first, last);
}

YearlyEvents IcsCalendar::yearlyEvents() const {
  return module_->yearlyEvents(*calendar_);
}

std::string yearlyIcsCalendar(const std::vector<YearlyEntry>& entries, std::int64_t now) {
  return icalModule().yearlyCalendar(entries, now);
}

}  // namespace jk

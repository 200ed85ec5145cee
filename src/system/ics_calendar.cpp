/*
 * Reads an iCalendar file into memory, has the separately loaded module parse it, and passes later
 * questions on to that module. The file is read before the module is loaded, so an unreadable file
 * is reported as such even where the module is missing too.
 */
#include "system/ics_calendar.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "system/module_loader.h"
#include "system/shown_text.h"

namespace jk {

namespace {

// Larger than any calendar a person keeps; a file past it is refused rather than read on and on
// (a device, a runaway file).
constexpr std::size_t MaxFileBytes = 64u << 20;

// Turns a failed load into an IcsError, so that callers have one type to catch.
const IcalModule& icalModule() {
  try {
    const auto factory = reinterpret_cast<IcalModuleFactoryFunction>(
        loadModuleFactory("jkcal-ical", IcalModuleFactory));
    return *factory();
  } catch (const ModuleMissing& missing) {
    throw IcsError(std::string("cannot read or write iCalendar files: ") + missing.what());
  }
}

std::string fileText(const std::filesystem::path& path) {
  const std::string shown = shownText(cutPath(path.string()));
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw IcsError("cannot read " + shown + ": a folder");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw IcsError("cannot read " + shown + ": " + std::strerror(errno));
  std::string text;
  char piece[65536];
  // The last, shorter piece makes read() fail but still counts through gcount(): 70000 bytes come
  // as 65536 and then 4464.
  while (file.read(piece, sizeof piece) || file.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(file.gcount()));
    if (text.size() > MaxFileBytes) throw IcsError("cannot read " + shown + ": larger than 64 MiB");
  }
  if (file.bad()) throw IcsError("cannot read " + shown + ": " + std::strerror(errno));
  return text;
}

}  // namespace

IcsCalendar IcsCalendar::read(const std::filesystem::path& path) {
  const std::string text = fileText(path);
  const IcalModule& module = icalModule();
  std::string error;
  IcalCalendar* calendar = module.parse(text, error);
  if (!calendar) {
    // The parser's reason may quote the file, so it is cut and made fit to show like the path.
    throw IcsError(shownText(cutPath(path.string())) +
                   " is not a usable iCalendar file: " + shownText(cutValue(error)));
  }
  // From here the returned object owns the parsed calendar and releases it through the same
  // module.
  return IcsCalendar(module, calendar);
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

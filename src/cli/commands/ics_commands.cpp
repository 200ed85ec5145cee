#include "cli/commands/ics_commands.h"

#include <ctime>
#include <iostream>
#include <map>
#include <tuple>

#include "app/occasion_calendar.h"
#include "cli/commands/command_error.h"
#include "cli/commands/output_file.h"
#include "system/disk_file_store.h"
#include "system/ics_calendar.h"

namespace jk {

namespace {

constexpr const char* MonthAbbrevs[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// FNV-1a: a short fingerprint of a name that stays the same from one export to the next.
std::string fingerprint(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  static constexpr char Hex[] = "0123456789abcdef";
  std::string digits(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) digits[static_cast<std::size_t>(i)] = Hex[hash & 15];
  return digits;
}

// The same entry gets the same UID in every export, so that a calendar that imports the file
// again updates its events rather than doubling them; a second copy of an entry in its month
// file gets a UID of its own.
std::vector<YearlyEntry> withUids(const std::vector<YearlyOccasion>& occasions) {
  std::map<std::tuple<int, int, std::string>, int> seen;
  std::vector<YearlyEntry> entries;
  for (const YearlyOccasion& o : occasions) {
    std::string uid = std::string(MonthAbbrevs[o.month - 1]) + "-" + std::to_string(o.day) + "-" +
                      fingerprint(o.name);
    if (const int copy = ++seen[{o.month, o.day, o.name}]; copy > 1) {
      uid += "-" + std::to_string(copy);
    }
    entries.push_back({o.month, o.day, o.name, uid + "@jkcal"});
  }
  return entries;
}

// import and export read and write the month files only: no page, picture or printer.
bool pageOptions(const Options& a) {
  return !a.printer.empty() || !a.designs.empty() || a.occasions || !a.ics.empty() || a.crlf ||
         !a.format.empty() || !a.from.empty() || a.monday;
}

}  // namespace

void runImport(const Options& a) {
  if (a.operands.size() != 1) throw UsageError("usage: jkcal import FILE.ics (see --help)");
  if (!a.output.empty() || pageOptions(a)) {
    throw UsageError("import takes only FILE.ics and --data-dir");
  }
  const YearlyEvents events = IcsCalendar::read(a.operands[0]).yearlyEvents();
  std::vector<YearlyOccasion> occasions;
  for (const YearlyEvent& e : events.yearly) occasions.push_back({e.month, e.day, e.summary});
  DiskFileStore files(a.dataDir);
  ImportReport report;
  try {
    report = importOccasions(files, occasions);
  } catch (const MonthFull& full) {
    throw CommandError(std::string("nothing imported: ") + full.what());
  }
  const int leftOut = events.notYearly + report.unusable;
  writeStandardOutput("added " + std::to_string(report.added) + ", already there " +
                      std::to_string(report.alreadyThere) + ", left out " +
                      std::to_string(leftOut) + " (not yearly)\n");
}

void runExport(const Options& a) {
  if (!a.operands.empty()) throw UsageError("usage: jkcal export -o FILE.ics (see --help)");
  if (pageOptions(a)) {
    throw UsageError("export takes only -o FILE.ics and --data-dir");
  }
  DiskFileStore files(a.dataDir);
  const ExportedOccasions exported = exportOccasions(files);
  const std::string text = yearlyIcsCalendar(withUids(exported.occasions),
                                             static_cast<std::int64_t>(std::time(nullptr)));
  const std::string report = "exported " + std::to_string(exported.occasions.size()) +
                             ", left out " + std::to_string(exported.notADay) +
                             " (not a day of the month)\n";
  if (a.output.empty() || a.output == "-") {
    writeStandardOutput(text);
    std::cerr << report;
  } else {
    writeOutputFile(a.output, text);
    writeStandardOutput(report);
  }
}

}  // namespace jk

/*
 * Carries yearly occasions between an iCalendar file and the month files in the data folder, one
 * function for each direction. Import parses the whole calendar before it opens the store, then
 * reduces the yearly events to month, day and text. Export builds the full calendar text in memory
 * before it writes any output.
 */
#include "cli/commands/ics_commands.h"

#include <ctime>

#include "app/occasion_calendar.h"
#include "cli/commands/command_error.h"
#include "cli/commands/commands.h"
#include "cli/commands/output_file.h"
#include "platform/file_store.h"
#include "system/disk_file_store.h"
#include "system/ics_calendar.h"
#include "system/standard_error.h"

namespace jk {

namespace {

// The months that kept the new entries when the old files could not be put back.
std::string halfDoneImport(const ChangeHalfDone& half) {
  std::string months;
  for (const std::string& name : half.replaced) months += (months.empty() ? "" : ", ") + name;
  return std::string(half.what()) + "; " + months +
         (half.replaced.size() == 1 ? " holds" : " hold") +
         " the new entries: run the same import again to complete it";
}

}  // namespace

void runImport(const Options& a) {
  needOperands(a, 1, 1);
  const IcsCalendar calendar = IcsCalendar::read(a.operands[0]);
  for (const std::string& note : calendar.notes()) sayOnStandardError(note);
  const YearlyEvents events = calendar.yearlyEvents();
  std::vector<YearlyOccasion> occasions;
  for (const YearlyEvent& e : events.yearly) occasions.push_back({e.month, e.day, e.summary});
  DiskFileStore files(a.dataDir);
  ImportReport report;
  try {
    report = importOccasions(files, occasions);
  } catch (const MonthFull& full) {
    throw CommandError(std::string("nothing imported: ") + full.what());
  } catch (const ChangeHalfDone& half) {
    // Unlike a full month, this failure leaves some months changed, so the message has to name
    // them.
    throw CommandError(halfDoneImport(half));
  }
  // The month files are already changed here; writeStandardOutput would throw and make a finished
  // import look failed.
  writeReport(importReportLine(events.notYearly, events.notADay, events.damaged, report));
}

void runExport(const Options& a) {
  needOperands(a, 0, 0);
  DiskFileStore files(a.dataDir);
  const ExportedOccasions exported = exportOccasions(files);
  const std::vector<std::string> uids = occasionUids(exported.occasions);
  std::vector<YearlyEntry> entries;
  // The two lists are matched by index, so occasions must keep its order and length once the uids
  // are made.
  for (std::size_t i = 0; i < uids.size(); ++i) {
    const YearlyOccasion& o = exported.occasions[i];
    entries.push_back({o.month, o.day, o.name, uids[i]});
  }
  const std::string text =
      yearlyIcsCalendar(entries, static_cast<std::int64_t>(std::time(nullptr)));
  const std::string report = "exported " + std::to_string(exported.occasions.size()) +
                             ", left out " + std::to_string(exported.notADay) +
                             " (not a day of the month)\n";
  // Here the calendar itself takes standard output, so the counts go to standard error to stay out
  // of it.
  if (a.output.empty() || a.output == "-") {
    writeStandardOutput(text);
    writeStandardError(report);
  } else {
    writeOutputFile(a.output, text);
    writeReport(report);
  }
}

}  // namespace jk

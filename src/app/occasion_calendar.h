#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_store.h"

namespace jk {

// The month files as a calendar of yearly occasions, for reading from and writing to other
// calendars.

// An occasion on a day of the year, its name in UTF-8.
struct YearlyOccasion {
  int month = 0;
  int day = 0;
  std::string name;
};

struct ImportReport {
  int added = 0;
  int alreadyThere = 0;
  int unusable = 0;  // a name with nothing in it
  int notADay = 0;   // a day (or month) the calendar does not have
};

// A month file that would need more than its 80 entries; the text names the month.
class MonthFull : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The occasions of one month added to its file's bytes (none: no file).
struct MonthImport {
  ImportReport report;
  std::optional<std::string> bytes;  // the file's new bytes, when it changes
};

// Adds each occasion (all of `month`) as NAME/DAY, the name in the PC character set as the
// editor could have typed it, unless the file holds it already. Throws MonthFull, or
// PlatformFailure for bytes that do not read as a month file.
MonthImport importIntoMonthFile(int month, const std::optional<std::string_view>& bytes,
                                const std::vector<YearlyOccasion>& occasions);

// importIntoMonthFile for each month of the store, read and saved under the store's lock, and
// saves the files that changed. All or nothing: a month that would be full (MonthFull), a month
// file that cannot be read, or a save that fails (PlatformFailure) leaves every file as it was;
// where putting the old files back fails too, ChangeHalfDone names the months that hold the new
// entries (the same import again adds the rest, and nothing twice).
ImportReport importOccasions(FileStore& files, const std::vector<YearlyOccasion>& occasions);

// The line an import of a calendar reports, on the command line and on the web page alike:
// "added N, already there M, left out K (not yearly), D (not a day of its month), E (damaged)",
// a part that counts 0 left out. `notYearly`, `notADay` and `damaged` count the calendar's
// events; the occasions `report` left out are counted in with them (a blank name as not yearly).
std::string importReportLine(int notYearly, int notADay, int damaged, const ImportReport& report);

struct ExportedOccasions {
  std::vector<YearlyOccasion> occasions;  // in the files' order
  int notADay = 0;                        // entries whose day text is not a day of their month
};

// Every NAME/DAY entry of one month file's bytes (none: no file), the names in UTF-8.
ExportedOccasions monthFileOccasions(int month, const std::optional<std::string_view>& bytes);

// Every NAME/DAY entry of the twelve month files, January first.
ExportedOccasions exportOccasions(FileStore& files);

// A UID for each occasion that is the same in every export of the same entry (so that a
// calendar importing the file again updates its events rather than doubling them); a second
// copy of an entry in its month gets one of its own.
std::vector<std::string> occasionUids(const std::vector<YearlyOccasion>& occasions);

}  // namespace jk

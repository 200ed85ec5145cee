#pragma once
#include <stdexcept>
#include <string>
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
  int unusable = 0;  // a name with nothing in it, or a day its month does not have
};

// A month file that would need more than its 80 entries; the text names the month.
class MonthFull : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Adds each occasion to its month's file as NAME/DAY (the name in the PC character set, as the
// editor could have typed it) unless the file holds it already, and saves the files that
// changed. All or nothing: a month that would be full (MonthFull), a month file that cannot be
// read, or a save that fails (PlatformFailure) leaves every file as it was.
ImportReport importOccasions(FileStore& files, const std::vector<YearlyOccasion>& occasions);

struct ExportedOccasions {
  std::vector<YearlyOccasion> occasions;  // January to December, in the files' order
  int notADay = 0;                        // entries whose day text is not a day of their month
};

// Every NAME/DAY entry of the twelve month files, the names in UTF-8.
ExportedOccasions exportOccasions(FileStore& files);

}  // namespace jk

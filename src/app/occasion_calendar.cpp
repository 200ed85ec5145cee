#include "app/occasion_calendar.h"

#include <array>

#include "occasions/occasion_format.h"
#include "occasions/occasion_merge.h"
#include "platform/failure.h"
#include "platform/pc_text.h"

namespace jk {

namespace {

constexpr std::array<const char*, 12> MonthFiles = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A month file as it is on disk, so that a save can be undone byte for byte.
struct MonthFileBytes {
  bool exists = false;
  std::string bytes;
};

MonthFileBytes readBytes(FileStore& files, const char* name) {
  MonthFileBytes file;
  file.exists = files.readFile(name, [&file](std::string_view piece) {
    file.bytes += piece;
    return true;
  });
  return file;
}

YearOfOccasions tablesOf(const std::array<MonthFileBytes, 12>& files) {
  YearOfOccasions year;
  for (std::size_t m = 0; m < 12; ++m) {
    if (files[m].exists) year[m] = readOccasionFields(files[m].bytes, MonthFiles[m]);
  }
  return year;
}

// Puts back the files saved before a save failed: their old bytes, or, for a month that had no
// file, 80 empty entries, which read as no file does.
void undoSaves(FileStore& files, const std::array<MonthFileBytes, 12>& before,
               const std::vector<std::size_t>& saved) {
  for (std::size_t m : saved) {
    try {
      files.writeWholeFile(MonthFiles[m],
                           before[m].exists ? before[m].bytes : occasionFileBytes(OccasionTable{}));
    } catch (const PlatformFailure&) {
      // The first failure is the one reported.
    }
  }
}

}  // namespace

ImportReport importOccasions(FileStore& files, const std::vector<YearlyOccasion>& occasions) {
  std::array<MonthFileBytes, 12> before;
  for (std::size_t m = 0; m < 12; ++m) before[m] = readBytes(files, MonthFiles[m]);
  const YearOfOccasions old = tablesOf(before);
  YearOfOccasions year = old;
  std::vector<DatedOccasion> dated;
  for (const YearlyOccasion& occasion : occasions) {
    dated.push_back({occasion.month, occasion.day, pcText(occasion.name)});
  }
  const OccasionsAdded added = addOccasions(year, dated);
  if (added.fullMonth) {
    throw MonthFull(std::string(MonthFiles[static_cast<std::size_t>(*added.fullMonth - 1)]) +
                    " would need more than its " + std::to_string(OccasionTable::Size) +
                    " entries");
  }
  std::vector<std::size_t> saved;
  try {
    for (std::size_t m = 0; m < 12; ++m) {
      if (year[m] == old[m]) continue;
      files.writeWholeFile(MonthFiles[m], occasionFileBytes(year[m]));
      saved.push_back(m);
    }
  } catch (const PlatformFailure&) {
    undoSaves(files, before, saved);
    throw;
  }
  return {added.added, added.alreadyThere, added.unusable};
}

ExportedOccasions exportOccasions(FileStore& files) {
  std::array<MonthFileBytes, 12> all;
  for (std::size_t m = 0; m < 12; ++m) all[m] = readBytes(files, MonthFiles[m]);
  const OccasionsOfYear found = occasionsOfYear(tablesOf(all));
  ExportedOccasions exported;
  exported.notADay = found.notADay;
  for (const DatedOccasion& occasion : found.occasions) {
    exported.occasions.push_back({occasion.month, occasion.day, utf8Text(occasion.name)});
  }
  return exported;
}

}  // namespace jk

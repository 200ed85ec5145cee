// For the page's iCalendar import and export (page/ics.js): the program's own rules for what an
// occasion becomes in a month file and back, so that the page and `jkcal import`/`jkcal export`
// agree byte for byte. The page parses and writes the iCalendar text itself.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/occasion_calendar.h"
#include "platform/failure.h"

namespace {

std::optional<std::string_view> monthBytes(const char* bytes, int length, int exists) {
  if (!exists) return std::nullopt;
  return std::string_view(bytes, static_cast<std::size_t>(length));
}

char* copied(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// The occasions of one month from the page's lines "DAY<tab>NAME".
std::vector<jk::YearlyOccasion> occasionLines(int month, std::string_view lines) {
  std::vector<jk::YearlyOccasion> occasions;
  while (!lines.empty()) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(std::min(end + 1, lines.size()));
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    occasions.push_back({month, std::atoi(std::string(line.substr(0, tab)).c_str()),
                         std::string(line.substr(tab + 1))});
  }
  return occasions;
}

}  // namespace

// Adds the occasions ("DAY\tNAME\n" lines, names in UTF-8) to the month file's bytes (`exists`
// 0: there is no file). Returns 0 with counts[0..3] = added, already there, left out for a blank
// name, left out for a day the month does not have and, when
// the file changes, its new bytes in *changed (malloc'd, for the page to free) and
// *changedLength; 1 when the month would need more than 80 entries; 2 when the bytes do not read
// as a month file. *reason (malloc'd) says why for 1 and 2.
extern "C" EMSCRIPTEN_KEEPALIVE int jkcalImportIntoMonth(int month, const char* bytes, int length,
                                                         int exists, const char* lines, int* counts,
                                                         char** changed, int* changedLength,
                                                         char** reason) {
  *changed = nullptr;
  *changedLength = 0;
  *reason = nullptr;
  try {
    const jk::MonthImport result = jk::importIntoMonthFile(month, monthBytes(bytes, length, exists),
                                                           occasionLines(month, lines));
    counts[0] = result.report.added;
    counts[1] = result.report.alreadyThere;
    counts[2] = result.report.unusable;
    counts[3] = result.report.notADay;
    if (result.bytes) {
      *changed = static_cast<char*>(std::malloc(std::max<std::size_t>(1, result.bytes->size())));
      if (*changed) std::memcpy(*changed, result.bytes->data(), result.bytes->size());
      *changedLength = static_cast<int>(result.bytes->size());
    }
    return 0;
  } catch (const jk::MonthFull& full) {
    *reason = copied(full.what());
    return 1;
  } catch (const jk::PlatformFailure& failure) {
    *reason = copied(failure.what());
    return 2;
  }
}

// The month file's NAME/DAY entries as "DAY\tUID\tNAME\n" lines (names in UTF-8; malloc'd, for
// the page to free), and in *notADay the entries whose day is not a day of the month; null when
// the bytes do not read as a month file.
extern "C" EMSCRIPTEN_KEEPALIVE char* jkcalMonthOccasions(int month, const char* bytes, int length,
                                                          int exists, int* notADay) {
  try {
    const jk::ExportedOccasions found =
        jk::monthFileOccasions(month, monthBytes(bytes, length, exists));
    const std::vector<std::string> uids = jk::occasionUids(found.occasions);
    std::string lines;
    for (std::size_t i = 0; i < uids.size(); ++i) {
      lines += std::to_string(found.occasions[i].day) + "\t" + uids[i] + "\t" +
               found.occasions[i].name + "\n";
    }
    *notADay = found.notADay;
    return copied(lines);
  } catch (const jk::PlatformFailure&) {
    return nullptr;
  }
}

// The import's report line (malloc'd, for the page to free): the counts of the whole calendar,
// its events left out (not yearly, not a day of its month, damaged) and what the months added.
extern "C" EMSCRIPTEN_KEEPALIVE char* jkcalImportReport(int added, int alreadyThere, int notYearly,
                                                        int notADay, int damaged) {
  std::string line = jk::importReportLine(notYearly, notADay, damaged, {added, alreadyThere, 0, 0});
  line.pop_back();  // the page shows it as a status, without its line end
  return copied(line);
}

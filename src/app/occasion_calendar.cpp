/*
 * Moves yearly occasions between the month files and lists with UTF-8 names. An import works out
 * each month's new bytes in memory, inside a single change of the whole store, and adds up what
 * was added, already present or left out. An export reads the files month by month and converts
 * the names back. The conversion of a single month is kept apart from the store, so it can also be
 * used on bytes from elsewhere.
 */
#include "app/occasion_calendar.h"

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "occasions/occasion_format.h"
#include "occasions/occasion_merge.h"
#include "platform/failure.h"
#include "platform/pc_text.h"

namespace jk {

namespace {

// January first: a month's place here is its number less one, and importOccasions relies on the
// same order to match files with months.
constexpr std::array<const char*, 12> MonthFiles = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

const char* monthFile(int month) {
  return MonthFiles[static_cast<std::size_t>(month - 1)];
}

// The view borrows the bytes, so they must outlive it; a file that doesn't exist stays distinct
// from an empty one.
std::optional<std::string_view> view(const FileBytes& bytes) {
  if (!bytes) return std::nullopt;
  return std::string_view(*bytes);
}

// FNV-1a: a short fingerprint of a name.
std::string fingerprint(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (char c : text) {
    // The cast keeps bytes of 0x80 and above from being sign-extended, so the result is the same
    // whether char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ull;
  }
  static constexpr char Hex[] = "0123456789abcdef";
  std::string digits(16, '0');
  // Fills from the right, four bits at a time, so leading zeros stay and the text is always 16
  // digits.
  for (int i = 15; i >= 0; --i, hash >>= 4) digits[static_cast<std::size_t>(i)] = Hex[hash & 15];
  return digits;
}

}  // namespace

MonthImport importIntoMonthFile(int month, const std::optional<std::string_view>& bytes,
                                const std::vector<YearlyOccasion>& occasions) {
  YearOfOccasions year;
  // Only this month's table is filled; the other eleven stay empty, as addOccasions works on a
  // whole year.
  OccasionTable& table = year[static_cast<std::size_t>(month - 1)];
  if (bytes) table = readOccasionFields(*bytes, monthFile(month));
  const OccasionTable old = table;
  std::vector<DatedOccasion> dated;
  for (const YearlyOccasion& occasion : occasions) {
    // Occasions of other months are passed over without being counted, which lets importOccasions
    // hand the full list to every month.
    if (occasion.month == month) dated.push_back({month, occasion.day, pcText(occasion.name)});
  }
  const OccasionsAdded added = addOccasions(year, dated);
  if (added.fullMonth) {
    throw MonthFull(std::string(monthFile(month)) + " would need more than its " +
                    std::to_string(OccasionTable::Size) + " entries");
  }
  MonthImport result;
  result.report = {added.added, added.alreadyThere, added.unusable, added.notADay};
  // When everything was already there the tables are equal and bytes stays empty, which marks the
  // file as unchanged.
  if (!(table == old)) result.bytes = occasionFileBytes(table);
  return result;
}

ImportReport importOccasions(FileStore& files, const std::vector<YearlyOccasion>& occasions) {
  std::vector<std::string> names(MonthFiles.begin(), MonthFiles.end());
  ImportReport report;
  for (const YearlyOccasion& occasion : occasions) {
    // A month outside 1 to 12 matches none of the twelve passes below, so it is counted here or
    // not at all.
    if (occasion.month < 1 || occasion.month > 12) ++report.notADay;
  }
  // Each month read and written under the store's lock, so that an entry another program
  // saves meanwhile is neither lost nor added twice.
  const ImportReport outside = report;
  files.changeFiles(names, [&](const std::vector<FileBytes>& now) {
    report = outside;  // counted again from the files as they are
    std::vector<FileBytes> after;
    for (int month = 1; month <= 12; ++month) {
      const FileBytes& bytes = now[static_cast<std::size_t>(month - 1)];
      // A throw here leaves the callback before it has returned any new contents, so one full
      // month stops the whole import.
      MonthImport changed = importIntoMonthFile(month, view(bytes), occasions);
      report.added += changed.report.added;
      report.alreadyThere += changed.report.alreadyThere;
      report.unusable += changed.report.unusable;
      report.notADay += changed.report.notADay;
      after.push_back(std::move(changed.bytes));
    }
    return after;
  });
  return report;
}

std::string importReportLine(int notYearly, int notADay, int damaged, const ImportReport& report) {
  std::string line = "added " + std::to_string(report.added) + ", already there " +
                     std::to_string(report.alreadyThere);
  // The calendar's own counts are joined with the import's: 2 events not yearly and 1 blank name
  // read "left out 3 (not yearly)".
  const std::pair<int, const char*> leftOut[] = {
      {notYearly + report.unusable, "not yearly"},
      {notADay + report.notADay, "not a day of its month"},
      {damaged, "damaged"}};
  // The first part that isn't zero takes this opening and later ones a comma; if all are zero, the
  // words never appear.
  const char* joint = ", left out ";
  for (const auto& [count, why] : leftOut) {
    if (count == 0) continue;
    line += joint + std::to_string(count) + " (" + why + ")";
    joint = ", ";
  }
  return line + "\n";
}

ExportedOccasions monthFileOccasions(int month, const std::optional<std::string_view>& bytes) {
  YearOfOccasions year;
  if (bytes)
    year[static_cast<std::size_t>(month - 1)] = readOccasionFields(*bytes, monthFile(month));
  const OccasionsOfYear found = occasionsOfYear(year);
  ExportedOccasions exported;
  exported.notADay = found.notADay;
  for (const DatedOccasion& occasion : found.occasions) {
    exported.occasions.push_back({occasion.month, occasion.day, utf8Text(occasion.name)});
  }
  return exported;
}

ExportedOccasions exportOccasions(FileStore& files) {
  ExportedOccasions all;
  for (int month = 1; month <= 12; ++month) {
    const FileBytes bytes = readWholeFile(files, monthFile(month));
    ExportedOccasions one = monthFileOccasions(month, view(bytes));
    all.notADay += one.notADay;
    for (YearlyOccasion& occasion : one.occasions) all.occasions.push_back(std::move(occasion));
  }
  return all;
}

// Copies are numbered in list order, so the second of two equal entries for 5 January gets "-2"
// before "@jkcal". Each month must be 1 to 12, since it picks the file name.
std::vector<std::string> occasionUids(const std::vector<YearlyOccasion>& occasions) {
  std::map<std::tuple<int, int, std::string>, int> seen;
  std::vector<std::string> uids;
  for (const YearlyOccasion& o : occasions) {
    std::string uid =
        std::string(monthFile(o.month)) + "-" + std::to_string(o.day) + "-" + fingerprint(o.name);
    // A new key starts at zero, so the first copy counts as 1 and gets no suffix.
    if (const int copy = ++seen[{o.month, o.day, o.name}]; copy > 1) {
      uid += "-" + std::to_string(copy);
    }
    uids.push_back(uid + "@jkcal");
  }
  return uids;
}

}  // namespace jk

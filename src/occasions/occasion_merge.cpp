/*
 * Combines occasions from different sources into month tables and reads them back out as dated
 * occasions. Additions are tried on a copy of the year that replaces the original only when
 * everything fits, while edits are merged entry by entry against the table they started from. Both
 * directions rely on occasionDay to decide whether a text is a usable NAME/DAY.
 */
#include "occasions/occasion_merge.h"

#include "occasions/occasion_day.h"

namespace jk {

namespace {

// The days of each month in a leap year, so that 29 February counts.
constexpr std::array<int, 12> LeapYearMonthLengths = {31, 29, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};

int monthLength(int month) {
  return LeapYearMonthLengths[static_cast<std::size_t>(month - 1)];
}

bool blank(const std::string& entry) {
  return entry.find_first_not_of(' ') == std::string::npos;
}

// The limit of 31 suits every month: a stored day too late for its month cannot equal the wanted
// day, which was already checked. Names must match exactly, case included.
bool holds(const OccasionTable& table, const OccasionDay& wanted) {
  for (const std::string& entry : table.entries) {
    const std::optional<OccasionDay> there = occasionDay(entry, 31);
    if (there && there->day == wanted.day && there->name == wanted.name) return true;
  }
  return false;
}

std::string* firstEmpty(OccasionTable& table) {
  for (std::string& entry : table.entries) {
    if (entry.empty()) return &entry;
  }
  return nullptr;
}

}  // namespace

std::string occasionName(std::string_view pcName) {
  std::string name;
  for (char c : pcName.substr(0, MaxOccasionName)) {
    // Unsigned, so that characters above 127 are not negative and taken for control codes where
    // char is signed.
    const auto byte = static_cast<unsigned char>(c);
    name += c == '"' ? '\'' : byte < 32 || byte == 127 ? '?' : c;
  }
  return name;
}

OccasionsAdded addOccasions(YearOfOccasions& year, const std::vector<DatedOccasion>& occasions) {
  YearOfOccasions changed = year;
  OccasionsAdded result;
  for (const DatedOccasion& occasion : occasions) {
    if (occasion.month < 1 || occasion.month > 12) continue;
    OccasionTable& table = changed[static_cast<std::size_t>(occasion.month - 1)];
    if (occasion.day < 1 || occasion.day > monthLength(occasion.month)) {
      ++result.notADay;
      continue;
    }
    const std::string entry = occasionName(occasion.name) + "/" + std::to_string(occasion.day);
    const std::optional<OccasionDay> wanted = occasionDay(entry, monthLength(occasion.month));
    if (!wanted) {
      ++result.unusable;
      continue;
    }
    // Looks in the working copy, so an occasion listed twice in one call is added once and then
    // counted as already there.
    if (holds(table, *wanted)) {
      ++result.alreadyThere;
      continue;
    }
    std::string* free = firstEmpty(table);
    if (!free) {
      // Returning here drops the copy; the counts in the result still include entries placed only
      // in it.
      result.fullMonth = occasion.month;
      return result;
    }
    *free = entry;
    ++result.added;
  }
  year = changed;
  return result;
}

MergedEdits mergeEdits(const OccasionTable& read, const OccasionTable& edited,
                       const OccasionTable& theirs) {
  MergedEdits merged{theirs, {}};
  std::vector<std::string> moved;
  for (int n = 1; n <= OccasionTable::Size; ++n) {
    if (edited.entry(n) == read.entry(n)) continue;
    const std::string& other = theirs.entry(n);
    // Nothing moves when both sides made the same change or the other side emptied the entry. If
    // entry 5 was read as A/1, edited to B/2 and is now C/3, it becomes B/2 and C/3 waits for a
    // place.
    if (other != read.entry(n) && other != edited.entry(n) && !other.empty())
      moved.push_back(other);
    merged.table.entry(n) = edited.entry(n);
  }
  for (const std::string& entry : moved) {
    int free = 0;
    for (int n = 1; n <= OccasionTable::Size && free == 0; ++n) {
      // Runs after all edits are in place, and passes over an entry this program emptied, so that
      // a deletion stays empty.
      if (merged.table.entry(n).empty() && edited.entry(n) == read.entry(n)) free = n;
    }
    if (free == 0) {
      merged.notKept.push_back(entry);
    } else {
      merged.table.entry(free) = entry;
    }
  }
  return merged;
}

OccasionsOfYear occasionsOfYear(const YearOfOccasions& year) {
  OccasionsOfYear found;
  for (int month = 1; month <= 12; ++month) {
    for (const std::string& entry : year[static_cast<std::size_t>(month - 1)].entries) {
      // Unused entries are skipped first, otherwise they would count as notADay.
      if (blank(entry)) continue;
      if (const std::optional<OccasionDay> occasion = occasionDay(entry, monthLength(month))) {
        found.occasions.push_back({month, occasion->day, occasion->name});
      } else {
        ++found.notADay;
      }
    }
  }
  return found;
}

}  // namespace jk

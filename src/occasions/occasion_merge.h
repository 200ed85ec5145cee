#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "occasions/occasion_table.h"

namespace jk {

// The twelve months' tables, January first.
using YearOfOccasions = std::array<OccasionTable, 12>;

// An occasion that comes back on the same day every year.
struct DatedOccasion {
  int month = 0;     // 1..12
  int day = 0;       // 1..31
  std::string name;  // PC characters
};

// The longest name the editor takes.
inline constexpr std::size_t MaxOccasionName = 11;

// A name as an entry the editor could have typed: a double quote as "'" (a month file cannot
// hold one), control codes as "?", cut to 11 characters.
std::string occasionName(std::string_view pcName);

struct OccasionsAdded {
  int added = 0;
  int alreadyThere = 0;
  int unusable = 0;              // a blank name: not added
  int notADay = 0;               // a day its month does not have: not added
  std::optional<int> fullMonth;  // a month whose 80 entries would not hold them all
};

// Adds each occasion as NAME/DAY (its name made an editor's entry) in its month's first empty
// entry, unless the month holds an entry of the same name and day already. When a month has no
// room left, the tables are left as they were and the month is named.
OccasionsAdded addOccasions(YearOfOccasions& year, const std::vector<DatedOccasion>& occasions);

struct OccasionsOfYear {
  std::vector<DatedOccasion> occasions;  // in the order of the months and their entries
  int notADay = 0;  // entries whose day is not a day of their month (in a leap year)
};

struct MergedEdits {
  OccasionTable table;
  std::vector<std::string> notKept;  // the other's entries that found no free entry
};

// The month as another program left it (`theirs`) with this program's edits on it: each entry
// that `edited` changes from what was `read` takes the edited text; where the other program
// changed that entry too, its text moves to the first free entry this program did not change,
// or, with none free, is named in `notKept`. With `theirs` as it was read, this is `edited`.
MergedEdits mergeEdits(const OccasionTable& read, const OccasionTable& edited,
                       const OccasionTable& theirs);

// Every NAME/DAY entry of the twelve tables whose day is a day of its month.
OccasionsOfYear occasionsOfYear(const YearOfOccasions& year);

}  // namespace jk

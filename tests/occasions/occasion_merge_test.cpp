/*
 * Gives mergeEdits three states of one month, as this program read it, as edited here and as
 * another program saved it meanwhile, and compares the merged table and the texts that found no
 * room with the expected ones. Comparing each side with the state first read is what tells an edit
 * or a deletion from an entry left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "occasions/occasion_merge.h"

namespace jk {
namespace {

// Numbers start at 1, and entries not listed stay as a new table has them.
OccasionTable tableOf(const std::vector<std::pair<int, std::string>>& entries) {
  OccasionTable table;
  for (const auto& [number, text] : entries) table.entry(number) = text;
  return table;
}

// No entry is empty, so a displaced text finds no free place.
OccasionTable fullTable() {
  OccasionTable table;
  for (int n = 1; n <= OccasionTable::Size; ++n) table.entry(n) = "T" + std::to_string(n) + "/1";
  return table;
}

// The cases fill these fields by position; swapping `edited` and `theirs` would still compile but
// reverse who wins.
struct MergeCase {
  const char* name;
  OccasionTable read, edited, theirs;
  OccasionTable merged;
  std::vector<std::string> notKept;
};

TEST(MergeEdits, PutsThisProgramsEditsOntoTheOthersFile) {
  const OccasionTable read = tableOf({{1, "Ann/3"}, {2, "Bob/4"}});
  OccasionTable fullEdited = fullTable();
  fullEdited.entry(1) = "Mine/1";
  OccasionTable fullTheirs = fullTable();
  fullTheirs.entry(1) = "Theirs/1";
  // In the deletion case "Dee/6" goes to entry 3 although 1 is empty: emptying 1 was an edit made
  // here and must stand. When both sides changed entry 1 and this side also filled 3, it goes to
  // 4.
  const MergeCase cases[] = {
      {"nobody else wrote: the edited table",
       read,
       tableOf({{1, "Cy/5"}}),
       read,
       tableOf({{1, "Cy/5"}}),
       {}},
      {"their new entry stays beside mine",
       read,
       tableOf({{1, "Ann/3"}, {2, "Bob/4"}, {5, "Cy/5"}}),
       tableOf({{1, "Ann/3"}, {2, "Bob/4"}, {3, "Dee/6"}}),
       tableOf({{1, "Ann/3"}, {2, "Bob/4"}, {3, "Dee/6"}, {5, "Cy/5"}}),
       {}},
      {"their deletion of an entry I left stays",
       read,
       tableOf({{1, "Ann/3"}, {2, "Cy/5"}}),
       tableOf({{2, "Bob/4"}}),
       tableOf({{2, "Cy/5"}}),
       {}},
      {"both changed one entry: mine wins, theirs moves to the first entry I did not change",
       read,
       tableOf({{1, "Cy/5"}, {2, "Bob/4"}, {3, "X/1"}}),
       tableOf({{1, "Dee/6"}, {2, "Bob/4"}}),
       tableOf({{1, "Cy/5"}, {2, "Bob/4"}, {3, "X/1"}, {4, "Dee/6"}}),
       {}},
      {"both made the same edit: once",
       read,
       tableOf({{1, "Cy/5"}, {2, "Bob/4"}}),
       tableOf({{1, "Cy/5"}, {2, "Bob/4"}}),
       tableOf({{1, "Cy/5"}, {2, "Bob/4"}}),
       {}},
      {"I deleted what they changed: deleted, theirs kept elsewhere",
       read,
       tableOf({{2, "Bob/4"}}),
       tableOf({{1, "Dee/6"}, {2, "Bob/4"}}),
       tableOf({{2, "Bob/4"}, {3, "Dee/6"}}),
       {}},
      {"a full month names what it cannot keep",
       fullTable(),
       fullEdited,
       fullTheirs,
       fullEdited,
       {"Theirs/1"}},
  };
  for (const MergeCase& c : cases) {
    const MergedEdits merged = mergeEdits(c.read, c.edited, c.theirs);
    EXPECT_EQ(merged.table, c.merged) << c.name;
    EXPECT_EQ(merged.notKept, c.notKept) << c.name;
  }
}

}  // namespace
}  // namespace jk

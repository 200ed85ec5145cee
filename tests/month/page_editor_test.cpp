#include <gtest/gtest.h>

#include "month/month_scripts.h"
#include "support/case_name.h"
#include "support/headless_run.h"
#include "util/cp437.h"

namespace jk {
namespace {

using test::repeat;
using test::runScript;
using test::toMonthPage;

// March 1987 from a Sunday without a picture: no Z anywhere on the page but what is typed.
const std::string Page = toMonthPage(3, 1);

struct CursorCase {
  std::string keys;  // typed on the page before the marker Z
  int row;
  int column;
  int beeps;
};

void PrintTo(const CursorCase& c, std::ostream* out) {
  *out << "keys " << c.keys << " row " << c.row << " column " << c.column << " beeps " << c.beeps;
}

std::vector<std::pair<int, int>> markers(const test::HeadlessRun& run) {
  std::vector<std::pair<int, int>> at;
  for (int row = 1; row <= 25; ++row) {
    // Cells are ASCII or multi-byte shades: one character a column.
    const std::string line = run.row("typed", row);
    int column = 0;
    for (std::size_t i = 0; i < line.size();) {
      ++column;
      if (readUtf8(line, i) == U'Z') at.push_back({row, column});
    }
  }
  return at;
}

class PageCursorRules : public ::testing::TestWithParam<CursorCase> {};

TEST_P(PageCursorRules, MarkerLandsWhereTheCursorStands) {
  const auto& c = GetParam();
  const auto run = runScript(Page + c.keys + "Z{Snap typed}");
  EXPECT_EQ(markers(run), (std::vector<std::pair<int, int>>{{c.row, c.column}})) << c.keys;
  EXPECT_EQ(run.count("beep"), c.beeps) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PageCursorRules,
    ::testing::Values(
        CursorCase{"", 7, 3, 0}, CursorCase{"{Up}", 6, 3, 0}, CursorCase{"{Up}{Up}", 1, 58, 0},
        CursorCase{"{Up}{Up}{Down}", 2, 58, 0}, CursorCase{"{Up}{Up}{Down}{Down}", 6, 3, 0},
        CursorCase{"{Up}{Up}{Right}{Right}{Down}{Down}", 6, 3, 0},
        CursorCase{"{Right}{Up}{Up}{Down}{Down}", 6, 4, 0}, CursorCase{"{Up}{Up}{Up}", 1, 58, 1},
        CursorCase{"{Up}{Up}{Left}", 1, 58, 1},
        CursorCase{"{Up}{Up}{Right}{Bksp}{Right}{Right}", 1, 60, 0},
        CursorCase{"{Up}{Up}" + repeat("{Right}", 20) + "{Left}", 1, 76, 1},
        CursorCase{"{Up}{Up}{PgDn}", 24, 58, 0}, CursorCase{repeat("{Right}", 7), 7, 10, 0},
        CursorCase{repeat("{Right}", 9), 7, 14, 0}, CursorCase{repeat("{Right}", 36), 7, 47, 0},
        CursorCase{repeat("{Right}", 9) + "{Left}{Left}", 7, 10, 0},
        CursorCase{repeat("{Right}", 9) + "{Left}{Bksp}", 7, 10, 0}, CursorCase{"{Home}", 7, 2, 0},
        CursorCase{"{Home}{Left}", 7, 2, 1}, CursorCase{"{End}{Left}", 7, 76, 0},
        CursorCase{"{PgDn}", 24, 3, 0}, CursorCase{"{PgDn}{Down}", 24, 3, 1},
        CursorCase{"{PgDn}{PgUp}", 6, 3, 0}, CursorCase{"{PgDn}{Enter}", 24, 3, 1},
        CursorCase{"{Ins}{Del}", 7, 3, 0},
        // Rule 16 comes first: any key in a box's last column jumps over the grid line.
        CursorCase{repeat("{Right}", 8) + "{Home}", 7, 14, 0},
        CursorCase{repeat("{Right}", 8) + "{PgDn}", 7, 14, 0},
        CursorCase{repeat("{Right}", 8) + "q", 7, 14, 0},
        CursorCase{repeat("{Right}", 8) + "{F1}", 7, 14, 0},
        // Column 78 never lasts: the next pass beeps and takes the cursor back to 77.
        CursorCase{"{End}{Right}{Wait 1}{Left}", 7, 76, 1}),
    test::CaseName());

TEST(PageEditor, CharacterTypedInColumn77IsBlankedOnTheNextPass) {
  const auto run = runScript(Page + "{End}Y{Snap typed}");
  EXPECT_EQ(run.text("typed", 7, 76, 2), "  ");
  EXPECT_EQ(run.count("beep"), 1);
  // A key read while the cursor stands in column 78 is dropped.
  const auto again = runScript(Page + "{End}YZ{Snap typed}");
  EXPECT_TRUE(markers(again).empty());
  EXPECT_EQ(again.text("typed", 7, 77, 1), " ");
}

TEST(PageEditor, BackspaceMovesWithoutErasingAndSpaceErases) {
  const auto run = runScript(Page + "ABC{Bksp}{Bksp}{Snap back} {Snap blank}");
  EXPECT_EQ(run.text("back", 7, 3, 3), "ABC");
  EXPECT_EQ(run.text("blank", 7, 3, 3), "A C");
}

TEST(PageEditor, TypingOverGridLinesAndDayNumbersReplacesTheirCells) {
  const auto run = runScript(Page + "{Up}{Left}Zx{Down}{Down}{Down}{Left}Q{Snap typed}");
  EXPECT_EQ(run.text("typed", 6, 2, 2), "Zx");
  EXPECT_EQ(run.text("typed", 9, 3, 1), "Q");
  const auto& g = run.screen("typed").graphics();
  EXPECT_EQ(g.pixel(8, 68), 1);  // the line stands beside the typed cell
  EXPECT_EQ(g.pixel(31, 68), 1);
}

TEST(PageEditor, EnterEndsEditingAndThePageWaitsUntouched) {
  const auto run =
      runScript(Page + "HI{Enter}{Snap done}XY{Up}{F1}{Snap waiting}{Enter}{Snap menu}");
  EXPECT_EQ(run.text("done", 7, 3, 2), "HI");
  EXPECT_EQ(run.count("beep"), 0);
  // The cursor mark is gone and the keys of the wait leave no trace.
  EXPECT_EQ(run.screen("waiting").graphics().pixels(), run.screen("done").graphics().pixels());
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
}

TEST(PageEditor, EnterInAJumpColumnOfRow24EndsEditing) {
  const auto run = runScript(Page + "{PgDn}" + repeat("{Right}", 8) + "{Enter}Z{Snap typed}");
  EXPECT_TRUE(markers(run).empty());
  EXPECT_EQ(run.count("beep"), 0);
  EXPECT_EQ(runScript(Page + "{PgDn}" + repeat("{Right}", 8) + "{Enter}{Enter}{Snap m}")
                .find("m", 3, "►MONTHLY CALENDAR"),
            10);
}

// Keys with no rule of their own leave no NUL, no code character and no cursor move behind.
struct IdleKeyCase {
  std::string keys;
  int row;
  int column;
};

void PrintTo(const IdleKeyCase& c, std::ostream* out) {
  *out << "keys " << c.keys << " row " << c.row << " column " << c.column;
}

class PageIdleKeys : public ::testing::TestWithParam<IdleKeyCase> {};

TEST_P(PageIdleKeys, DoNothing) {
  const auto& c = GetParam();
  const auto plain = runScript(Page + c.keys.substr(0, c.keys.find('|')) + "{Snap typed}");
  const auto run = runScript(Page + c.keys.substr(c.keys.find('|') + 1) + "Z{Snap typed}");
  EXPECT_EQ(markers(run), (std::vector<std::pair<int, int>>{{c.row, c.column}})) << c.keys;
  EXPECT_EQ(run.count("beep"), 0) << c.keys;
  // Beside the marker the page is exactly as the moves alone leave it.
  auto expected = plain.screen("typed");
  expected.putCell(c.row, c.column, 'Z');
  EXPECT_EQ(run.screen("typed").graphics().pixels(), expected.graphics().pixels()) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageIdleKeys,
    ::testing::Values(IdleKeyCase{"|{F1}{F10}{F12}{Ext 59}{Ext 133}", 7, 3},
                      IdleKeyCase{"|{Esc}{Tab}{Chr 1}{Chr 26}{Chr 127}{Chr 0}{Chr 10}", 7, 3},
                      IdleKeyCase{"{Up}{Up}|{Up}{Up}{Home}{End}{PgUp}{F2}{Esc}", 1, 58},
                      IdleKeyCase{"{Up}{Up}{Down}|{Up}{Up}{Down}{Home}{End}{PgUp}{Tab}", 2, 58}),
    test::CaseName());

}  // namespace
}  // namespace jk

/*
 * Checks the month list that follows the year prompt: its labels, the pixels of its box and the
 * way its pointer moves. Each script begins with the same keys to reach the list and then takes a
 * snapshot. The pointer cases read all twelve rows, so a second pointer or a missing one fails
 * too.
 */
#include <gtest/gtest.h>

#include "support/case_name.h"
#include "support/headless_run.h"

namespace jk {
namespace {

using test::runScript;

// The first Enter takes MONTHLY CALENDAR, where the menu's pointer starts; the year and the second
// Enter answer the prompt.
constexpr const char* ToPicker = "{Enter}1987{Enter}";

TEST(MonthPicker, ListsTheTwelveMonthsInItsBox) {
  const auto run = runScript(std::string(ToPicker) + "{Snap list}");
  EXPECT_EQ(run.text("list", 8, 5, 5), "MONTH");
  const char* months[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                          "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  for (int i = 0; i < 12; ++i) {
    const std::string label = months[i];
    // One column more than the label is read, because the pointer or a blank stands before it in
    // column 3.
    EXPECT_EQ(run.text("list", 10 + i, 3, static_cast<int>(label.size()) + 1),
              (i == 0 ? "►" : " ") + label)
        << "row " << 10 + i;
  }
  // The box: x 3..103, y 67..171, its sides two pixels thick.
  const auto& g = run.screen("list").graphics();
  // The scan runs past both corners, so an edge that is too long fails as well as one with a hole.
  for (int x = 0; x <= 110; ++x) {
    const bool inside = x >= 3 && x <= 103;
    EXPECT_EQ(g.pixel(x, 67), inside ? 1 : 0) << "top at x " << x;
    EXPECT_EQ(g.pixel(x, 171), inside ? 1 : 0) << "bottom at x " << x;
  }
  for (int y = 67; y <= 171; ++y) {
    for (int x : {3, 4, 102, 103}) EXPECT_EQ(g.pixel(x, y), 1) << x << "," << y;
    // On the top and bottom rows x 5 and 101 belong to the edges and are lit, so the dark check is
    // for the rows between.
    if (y == 67 || y == 171) continue;
    for (int x : {2, 5, 101, 104}) EXPECT_EQ(g.pixel(x, y), 0) << x << "," << y;
  }
}

struct PickerCase {
  const char* keys;
  int row;
};

void PrintTo(const PickerCase& c, std::ostream* out) {
  *out << "keys " << c.keys << " row " << c.row;
}

class PickerPointer : public ::testing::TestWithParam<PickerCase> {};

// Up and Down wrap at both ends; nothing else moves the pointer or leaves the list.
TEST_P(PickerPointer, LandsOnRow) {
  const auto run = runScript(std::string(ToPicker) + GetParam().keys + "{Snap at}");
  // This reason shows that the program was still waiting for keys, so none of them ended the run.
  EXPECT_EQ(run.endReason(), "script-exhausted");
  for (int row = 10; row <= 21; ++row) {
    EXPECT_EQ(run.text("at", row, 3, 1), row == GetParam().row ? "►" : " ") << "row " << row;
  }
}

// The list fills rows 10 to 21. Up from row 10 wraps to 21, and two more give 19.
INSTANTIATE_TEST_SUITE_P(Keys, PickerPointer,
                         ::testing::Values(PickerCase{"{Up}", 21}, PickerCase{"{Up}{Down}", 10},
                                           PickerCase{"{Down}{Down}", 12},
                                           PickerCase{"{Up}{Up}{Up}", 19},
                                           PickerCase{"{Esc}{Left}{Right}x7{Home}{PgDn}", 10}),
                         test::CaseName());

}  // namespace
}  // namespace jk

/*
 * Runs key scripts through the program and checks the picture list by its snapshots: the names in
 * their two frames, the pointer, the preview and the page after a choice. Each script starts with
 * the keys in List. Expected pictures come from drawDesign on a screen of their own, so the tests
 * compare the program with the drawing code and hold no picture data themselves.
 */
#include <gtest/gtest.h>

#include "designs/design_catalogue.h"
#include "designs/draw_design.h"
#include "month/month_scripts.h"
#include "support/case_name.h"
#include "support/headless_run.h"

namespace jk {
namespace {

using test::repeat;
using test::runScript;

// Keys from the menu to the picture list (March 1987 from a Sunday).
const std::string List = "{Enter}1987{Enter}{Down}{Down}{Enter}{Enter}";

// The preview area as it must look after a preview of `slot`.
void expectPreview(const Screen& shown, int slot) {
  Screen expected;
  expected.setMode(ScreenMode::Graphics);
  drawDesign(expected, slot);
  // The area is larger than the pictures' frame, so leftovers of an earlier preview around the new
  // one fail too. ASSERT leaves only this helper, at the first wrong pixel.
  for (int y = 0; y < 48; ++y) {
    for (int x = 32; x < 208; ++x) {
      ASSERT_EQ(shown.graphics().pixel(x, y), expected.graphics().pixel(x, y))
          << "slot " << slot << " at " << x << "," << y;
    }
  }
}

TEST(SelectDesign, ShowsTheCatalogueInTwoFrames) {
  const auto run = runScript(List + "{Snap list}");
  for (int row = 5; row <= 22; ++row) {
    // Slot numbers equal screen rows on the left (5..22) and run on by 18 on the right: row 5
    // shows slots 5 and 23.
    const std::string left(designName(row));
    const std::string right(designName(row + 18));
    EXPECT_EQ(run.text("list", row, 31, static_cast<int>(left.size())), left);
    EXPECT_EQ(run.text("list", row, 56, static_cast<int>(right.size())), right);
  }
  EXPECT_EQ(run.text("list", 5, 30, 1), "►");
  const auto& g = run.screen("list").graphics();
  for (int x0 : {220, 420}) {
    for (int y = 25; y <= 185; ++y) {
      for (int dx : {0, 1, 154, 155}) EXPECT_EQ(g.pixel(x0 + dx, y), 1) << x0 + dx << "," << y;
    }
    for (int x = x0; x <= x0 + 155; ++x) {
      EXPECT_EQ(g.pixel(x, 25), 1);
      EXPECT_EQ(g.pixel(x, 185), 1);
    }
  }
  // Nothing is previewed yet; the month set-up is gone.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 208; ++x) ASSERT_EQ(g.pixel(x, y), 0) << x << "," << y;
  }
}

struct MoveCase {
  std::string keys;
  int row;
  int column;
  int slot;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
  *out << "keys " << c.keys << " row " << c.row << " column " << c.column << " slot " << c.slot;
}

class DesignPointer : public ::testing::TestWithParam<MoveCase> {};

TEST_P(DesignPointer, MovesOverBothColumnsAndPreviewsItsSlot) {
  const auto& c = GetParam();
  const auto run = runScript(List + c.keys + "{Snap at}");
  int pointers = 0;
  // find gives 0 for a row without the text, so this counts the rows that hold a pointer; an old
  // one left behind in another row makes it 2.
  for (int row = 1; row <= 25; ++row) pointers += run.find("at", row, "►") != 0;
  EXPECT_EQ(pointers, 1) << c.keys;
  EXPECT_EQ(run.text("at", c.row, c.column, 1), "►") << c.keys;
  expectPreview(run.screen("at"), c.slot);
}

// The pointer starts on slot 5 and wraps at both ends: up goes to 40, and 36 steps down come back
// to 5. Eighteen steps down cross from the foot of the left column to slot 23. Right from the
// right column returns to the left, and the keys mixed into the last case move nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, DesignPointer,
    ::testing::Values(
        MoveCase{"{Up}", 22, 55, 40}, MoveCase{"{Up}{Down}", 5, 30, 5},
        MoveCase{repeat("{Down}", 17), 22, 30, 22}, MoveCase{repeat("{Down}", 18), 5, 55, 23},
        MoveCase{repeat("{Down}", 35), 22, 55, 40}, MoveCase{repeat("{Down}", 36), 5, 30, 5},
        MoveCase{"{Down}{Right}", 6, 55, 24}, MoveCase{"{Down}{Right}{Left}", 6, 30, 6},
        MoveCase{"{Down}{Right}{Right}", 6, 30, 6}, MoveCase{repeat("{Down}", 9), 14, 30, 14},
        MoveCase{repeat("{Down}", 10) + "{Down}{Up}", 15, 30, 15},
        MoveCase{repeat("{Down}", 9) + "x{Esc}5{Home}{PgDn}{F1}", 14, 30, 14}),
    test::CaseName());

// A picture that writes text must not take the pointer with it.
TEST(SelectDesign, PreviewOfFirecrackerKeepsThePointer) {
  const auto run = runScript(List + repeat("{Down}", 17) + "{Up}{Down}{Snap at}");
  EXPECT_EQ(run.text("at", 22, 30, 12), "►FIRECRACKER");
  EXPECT_EQ(run.text("at", 21, 30, 1), " ");
}

TEST(SelectDesign, EnterClearsTheScreenAndDrawsTheChosenPictureAlone) {
  // Past JACK O'LANTERN and back to HEART: nothing of the pumpkin may remain.
  const auto run = runScript(List + repeat("{Down}", 10) + "{Up}{Enter}{Snap page}");
  Screen expected;
  expected.setMode(ScreenMode::Graphics);
  drawDesign(expected, 14);
  const auto& g = run.screen("page").graphics();
  for (int y = 0; y < 35; ++y) {
    for (int x = 40; x < 210; ++x) {
      if (y >= 24 && y < 32 && ((x >= 40 && x < 64) || (x >= 128 && x < 152)))
        continue;                     // headings
      if (y < 8 && x < 48) continue;  // the year
      ASSERT_EQ(g.pixel(x, y), expected.graphics().pixel(x, y)) << x << "," << y;
    }
  }
  // HEART was listed in row 14, so finding it there would mean the list is still on the screen.
  EXPECT_EQ(run.find("page", 14, "HEART"), 0);
}

}  // namespace
}  // namespace jk

/*
 * Drives the program by key scripts to a finished month page and checks the picture it leaves.
 * Grid lines, headings and some day numbers are compared with fixed positions. The whole screen is
 * then compared with one drawn directly by drawDesign and drawMonthPage from a state that
 * monthState fills in. That second comparison shows that the answers given by key reached the
 * page, but an error inside those drawing functions would appear on both sides, which is why the
 * fixed positions are needed too.
 */
#include <gtest/gtest.h>

#include "designs/draw_design.h"
#include "month/month_page.h"
#include "month/month_scripts.h"
#include "support/case_name.h"
#include "support/headless_run.h"

namespace jk {
namespace {

using test::runScript;
using test::toMonthPage;

// Eight lines, each two pixels wide, bound the seven weekday columns.
constexpr int VerticalX[] = {0,   1,   89,  90,  179, 180, 269, 270,
                             359, 360, 449, 450, 539, 540, 629, 630};
// Six lines bound the five week rows.
constexpr int HorizontalY[] = {35, 68, 101, 133, 165, 199};

// A failed ASSERT returns from this function only, so the first wrong pixel ends the grid check
// while the calling test goes on. The strip right of x 630 must be dark over the full height of
// the screen, not just beside the grid.
void expectGrid(const GraphicsScreen& g) {
  for (int x : VerticalX) {
    for (int y = 35; y <= 199; ++y) ASSERT_EQ(g.pixel(x, y), 1) << x << "," << y;
  }
  for (int y : HorizontalY) {
    for (int x = 0; x <= 630; ++x) ASSERT_EQ(g.pixel(x, y), 1) << x << "," << y;
  }
  for (int y = 0; y < 200; ++y) {
    for (int x = 631; x < 640; ++x) ASSERT_EQ(g.pixel(x, y), 0) << x << "," << y;
  }
}

// The default year matches the one toMonthPage types, so a test that leaves out both still
// compares like with like.
MonthSetUp monthState(int month, int days, int first, int year = 1987) {
  MonthSetUp state;
  state.currentMonthNumber = static_cast<std::int16_t>(month);
  state.daysInMonth = static_cast<std::int16_t>(days);
  state.firstWeekday = static_cast<std::int16_t>(first);
  state.calendarYear = static_cast<std::int16_t>(year);
  return state;
}

// The page as it must look: the picture alone, then the page over it.
void expectPageOver(const Screen& shown, int slot, const MonthSetUp& state) {
  Screen expected;
  expected.setMode(ScreenMode::Graphics);
  drawDesign(expected, slot);
  drawMonthPage(expected, state);
  // Counts all differences but reports just the first three.
  int differing = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (shown.graphics().pixel(x, y) != expected.graphics().pixel(x, y) && ++differing <= 3) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(MonthPage, TypicalRunMarch1987FromSundayOverTheHeart) {
  const auto run = runScript(toMonthPage(3, 1, 14) + "{Snap page}");
  const Screen& page = run.screen("page");
  const auto& g = page.graphics();
  expectGrid(g);
  EXPECT_EQ(run.text("page", 1, 1, 6), " 1987 ");
  const char* headings[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  const int columns[] = {6, 17, 28, 39, 51, 62, 73};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(run.text("page", 4, columns[i], 3), headings[i]);
  // With the 1st on a Sunday, the 10th is the Tuesday of the second week, at row 10, column 24.
  // The zeros in "1O", "2O" and "3O" are the letter O, as the page draws them.
  EXPECT_EQ(run.text("page", 6, 2, 1), "1");
  EXPECT_EQ(run.text("page", 10, 24, 2), "1O");
  EXPECT_EQ(run.text("page", 14, 58, 2), "2O");
  EXPECT_EQ(run.text("page", 22, 13, 2), "3O");
  EXPECT_EQ(run.text("page", 22, 24, 2), "31");
  // MARCH in solid letters: the M's left stroke is filled, its outline starts at x 250.
  for (int y = 2; y <= 14; ++y) EXPECT_EQ(g.pixel(252, y), 1) << y;
  EXPECT_EQ(g.pixel(249, 10), 0);
  // The heart stands top left, its outline at the right lobe.
  EXPECT_EQ(g.pixel(144, 11), 1);
  expectPageOver(page, 14, monthState(3, 31, 1));
}

TEST(MonthPage, NoGraphicsLeavesOnlyYearAndHeadingsTopLeft) {
  const auto run = runScript(toMonthPage(4, 4) + "{Snap page}");
  const auto& g = run.screen("page").graphics();
  for (int y = 0; y < 35; ++y) {
    // The six characters of " 1987 " take 6 * 8 = 48 pixels, so the empty area is looked for from
    // x 48 on.
    for (int x = 48; x < 208; ++x) {
      if (y >= 24 && y < 32) continue;  // the headings' row
      ASSERT_EQ(g.pixel(x, y), 0) << x << "," << y;
    }
  }
  // Slot 5 is where the picture list starts, so toMonthPage adds no {Down} for it.
  expectPageOver(run.screen("page"), 5, monthState(4, 30, 4));
}

// febKeys answers the length box and is sent for month 2 only. days is the length the program
// should arrive at, not something typed in.
struct PageCase {
  int month;
  int first;
  const char* febKeys;
  int days;
  const char* year;
};

void PrintTo(const PageCase& c, std::ostream* out) {
  *out << "month " << c.month << " from " << c.first << " days " << c.days << " in " << c.year;
}

class MonthPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(MonthPages, DrawTheSetUpMonth) {
  const auto& c = GetParam();
  // The year goes in as typed text here and is turned into a number for the expected state below.
  const auto run = runScript(toMonthPage(c.month, c.first, 15, c.year, c.febKeys) + "{Snap page}");
  expectGrid(run.screen("page").graphics());
  expectPageOver(run.screen("page"), 15, monthState(c.month, c.days, c.first, std::stoi(c.year)));
}

// The cases range from exactly four weeks (28 days from Sunday) through a full grid (6 + 29 = 35
// boxes) to months with a sixth week, such as 31 days from Saturday. 1810 and 2380 are the first
// and last years the prompt accepts.
INSTANTIATE_TEST_SUITE_P(Months, MonthPages,
                         ::testing::Values(PageCase{2, 1, "{Enter}", 28, "2015"},
                                           PageCase{2, 7, "{Down}{Enter}", 29, "2020"},
                                           PageCase{8, 6, "", 31, "1810"},
                                           PageCase{9, 7, "", 30, "2380"},
                                           PageCase{12, 7, "", 31, "1999"},
                                           PageCase{7, 2, "", 31, "2000"}),
                         test::CaseName());

// The first Enter leaves the page standing and other keys do nothing; only the next Enter leads to
// the menu. Columns count from 1, so a find result of 0 means the text is not in that row.
TEST(MonthPage, SecondEnterReturnsToTheMenu) {
  const auto run =
      runScript(toMonthPage(3, 1, 14) + "{Enter}{Snap waiting}x{Up}{Snap still}{Enter}{Snap menu}");
  EXPECT_EQ(run.text("waiting", 6, 2, 1), "1");
  EXPECT_EQ(run.find("still", 3, "MONTHLY CALENDAR"), 0);
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
  EXPECT_EQ(run.count("beep"), 0);
}

TEST(SelectGraphics, RedrawsTheSetUpMonthOverANewPictureWithEmptyBoxes) {
  // HOLIDAY is typed into the first page, then SELECT GRAPHICS is opened from the menu and ten
  // {Down} keys lead from slot 5 to slot 15.
  const auto run = runScript(toMonthPage(9, 7, 14, "2001") + "HOLIDAY{Enter}{Enter}" +
                             "{Right}{Enter}{Snap list}" + test::repeat("{Down}", 10) +
                             "{Enter}{Snap page}{Enter}{Enter}{Snap menu}");
  EXPECT_EQ(run.find("list", 14, "HEART"), 31);
  // The expected page holds no typed text, so HOLIDAY has to be gone, while the month, its length,
  // weekday and year carry over from the earlier set-up.
  expectPageOver(run.screen("page"), 15, monthState(9, 30, 7, 2001));
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
}

}  // namespace
}  // namespace jk

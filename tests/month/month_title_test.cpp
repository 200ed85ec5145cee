/*
 * Draws each month's title on a blank screen and judges it by its pixels: where the outermost lit
 * columns fall, how many unlit pockets remain, and how much is lit. A second check compares the
 * pen positions in the layout table with the centring formula. The two meet at the last letter,
 * whose pen plus 20 is the right edge expected of the drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "month/month_title.h"
#include "support/case_name.h"

namespace jk {
namespace {

constexpr int BandTop = 0;
constexpr int BandBottom = 17;

// The unlit areas of the title band that a 4-connected path cannot leave: whatever of a letter
// is still hollow, and its holes.
int enclosedAreas(const GraphicsScreen& g) {
  constexpr int W = GraphicsScreen::Width;
  // A pixel's index is y * W + x, which fits this size only because the band starts at row 0.
  std::vector<int> seen(static_cast<std::size_t>(W * (BandBottom + 1)), 0);
  int enclosed = 0;
  for (int y0 = BandTop; y0 <= BandBottom; ++y0) {
    for (int x0 = 0; x0 < W; ++x0) {
      if (g.pixel(x0, y0) || seen[static_cast<std::size_t>(y0 * W + x0)]) continue;
      bool open = false;
      std::vector<std::pair<int, int>> todo = {{x0, y0}};
      seen[static_cast<std::size_t>(y0 * W + x0)] = 1;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // One pixel on the band's border is enough to make its whole area count as open.
        if (x == 0 || x == W - 1 || y == BandTop || y == BandBottom) open = true;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || nx >= W || ny < BandTop || ny > BandBottom) continue;
          auto& mark = seen[static_cast<std::size_t>(ny * W + nx)];
          if (mark || g.pixel(nx, ny)) continue;
          // Marking on push, not on pop, queues each pixel at most once.
          mark = 1;
          todo.push_back({nx, ny});
        }
      }
      enclosed += !open;
    }
  }
  return enclosed;
}

// The number of enclosed areas a solid title should have: FEBRUARY gives 2 for B and 1 each for R,
// A and R, so 5.
int holes(std::string_view letters) {
  int n = 0;
  for (char c : letters)
    n += c == 'B' ? 2 : std::string_view("ADOPR").find(c) != std::string_view::npos;
  return n;
}

class MonthTitleTest : public ::testing::TestWithParam<int> {};

TEST_P(MonthTitleTest, IsCentredSolidAndStaysInItsBand) {
  const int month = GetParam();
  const MonthTitle& title = MonthTitleLayout[static_cast<std::size_t>(month - 1)];
  GraphicsScreen g;
  drawMonthTitle(g, month);

  const int n = static_cast<int>(title.letters.size());
  // These start values lie outside the screen, so a blank drawing fails both edge checks.
  int left = 640, right = -1, lit = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (!g.pixel(x, y)) continue;
      ++lit;
      left = std::min(left, x);
      right = std::max(right, x);
      EXPECT_TRUE(y >= 1 && y <= 15) << title.letters << " lights y " << y;
    }
  }
  // Five letters run from 325 - 75 = 250 to 315 + 75 = 390. July's last pen stands 5 further left,
  // 350 + 20 = 370, and August's 3, 382 + 20 = 402.
  const int expectedRight = month == 7 ? 370 : month == 8 ? 402 : 315 + 15 * n;
  EXPECT_EQ(left, 325 - 15 * n) << title.letters;
  EXPECT_EQ(right, expectedRight) << title.letters;
  // Only the letters' holes are left unlit inside the outlines: every stroke is solid.
  EXPECT_EQ(enclosedAreas(g), holes(title.letters)) << title.letters;
  // A leaking fill would light the band far beyond the letters.
  EXPECT_LT(lit, 21 * 15 * n) << title.letters;
}

INSTANTIATE_TEST_SUITE_P(TwelveMonths, MonthTitleTest, ::testing::Range(1, 13), test::CaseName());

TEST(MonthTitleLayoutTable, FollowsTheCentringRuleButForJulyAndAugust) {
  for (int m = 0; m < 12; ++m) {
    const MonthTitle& title = MonthTitleLayout[static_cast<std::size_t>(m)];
    const int n = static_cast<int>(title.letters.size());
    for (int k = 0; k < n; ++k) {
      // Here m counts from 0, so 6 is July and k == 3 its last letter.
      const bool closer = (m == 6 && k == 3) || (m == 7 && k == 5);
      const int rule = 325 - 15 * n + 30 * k - (closer ? (m == 6 ? 5 : 3) : 0);
      EXPECT_EQ(title.penX[static_cast<std::size_t>(k)], rule) << title.letters << " " << k;
    }
  }
}

}  // namespace
}  // namespace jk

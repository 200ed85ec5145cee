/*
 * Draws on fresh GraphicsScreen objects, through command strings or direct shape calls, and reads
 * back pixels, the pen and the lit total from countSet. A new screen starts blank, so the expected
 * totals count only what the test itself drew. The pen carries over from one command to the next,
 * while lines, circles, arcs and fills take explicit coordinates. Fill tests draw their border
 * first, because the fill stops at pixels already lit.
 */
#include "platform/graphics_screen.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <utility>

#include "platform/draw_commands.h"

namespace jk {
namespace {

// A lit pixel holds 1 and a dark one 0, so the sum is the number lit.
int countSet(const GraphicsScreen& g) {
  int n = 0;
  for (auto p : g.pixels()) n += p;
  return n;
}

TEST(DrawCommands, BlankRelativeMoveDrawsNothing) {
  GraphicsScreen g;
  g.setPoint(10, 10, 0);
  drawCommands(g, "BM+3,-0;");
  EXPECT_EQ(countSet(g), 0);
  EXPECT_EQ(g.pen().x, 13);
  EXPECT_EQ(g.pen().y, 10);
}

TEST(DrawCommands, RectangleOutlineAndPen) {
  GraphicsScreen g;
  drawCommands(g, "BM41,30 U12 R50 D12 L50");
  EXPECT_EQ(g.pixel(41, 18), 1);
  EXPECT_EQ(g.pixel(91, 30), 1);
  EXPECT_EQ(g.pixel(60, 24), 0);
  // Columns 41 to 91 give 51 pixels for each level side; rows 19 to 29 add 11 for each upright, so
  // corners count once.
  EXPECT_EQ(countSet(g), 2 * 51 + 2 * 11);
  EXPECT_EQ(g.pen().x, 41);
  EXPECT_EQ(g.pen().y, 30);
}

TEST(DrawCommands, SignedXMeansRelative) {
  GraphicsScreen g;
  g.setPoint(100, 50, 0);
  // The pen goes from (100,50) to (100,48) undrawn, then draws to (108,40). The sign makes even -0
  // relative rather than column 0.
  drawCommands(g, "BM-0,-2 M+8,-8;");
  EXPECT_EQ(g.pen().x, 108);
  EXPECT_EQ(g.pen().y, 40);
  EXPECT_EQ(g.pixel(100, 48), 1);
  EXPECT_EQ(g.pixel(100, 50), 0);
}

TEST(Circle, VerticalSemiAxisRoundsHalfToEven) {
  // The radius is scaled by 5/12: 30 gives 12.5, a tie that goes to 12. Radius 1 gives 0.42 but
  // must still yield 1.
  EXPECT_EQ(circleVerticalRadius(30), 12);
  EXPECT_EQ(circleVerticalRadius(1), 1);
  EXPECT_EQ(circleVerticalRadius(2), 1);   // 0.83
  EXPECT_EQ(circleVerticalRadius(9), 4);   // 3.75
  EXPECT_EQ(circleVerticalRadius(14), 6);  // 5.83
  EXPECT_EQ(circleVerticalRadius(6), 2);   // 2.5 goes to the even neighbour
}

TEST(Circle, ExtentMatchesSemiAxes) {
  GraphicsScreen g;
  g.drawCircle(110, 18, 30);
  // Starting values lie outside the screen, so a circle that lit nothing would fail the checks
  // below.
  int minX = 999, maxX = -1, minY = 999, maxY = -1;
  for (int y = 0; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      if (!g.pixel(x, y)) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  EXPECT_EQ(minX, 80);
  EXPECT_EQ(maxX, 140);
  EXPECT_EQ(minY, 6);
  EXPECT_EQ(maxY, 30);
  // Closed: filling the inside stays inside.
  g.fillRegion(110, 18, 1, 1);
  EXPECT_EQ(g.pixel(0, 0), 0);
  EXPECT_EQ(g.pixel(110, 18), 1);
}

TEST(Arc, RunsCounterClockwiseFromStartToEndAcrossZero) {
  GraphicsScreen g;
  // Angles are in radians: 5.5 runs up past 2 pi (about 6.28) to 0.5. The leftmost point, at pi,
  // lies on the part left out.
  g.drawArc(100, 100, 30, 1, 5.5, 0.5);  // through the rightmost point
  EXPECT_EQ(g.pixel(130, 100), 1);
  EXPECT_EQ(g.pixel(70, 100), 0);  // the leftmost point is not on it
}

// An angle that no picture uses (not finite, or thousands of turns) draws nothing and ends at
// once; more than a turn is the whole outline, once.
TEST(Arc, AnglesOutOfRangeDrawNothingAndEndAtOnce) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<double, double> outOfRange[] = {
      {nan, 1.0}, {0.0, nan}, {inf, 0.0}, {0.0, -inf}, {1e300, 0.0}, {0.0, 1e18}, {-1e9, 1e9}};
  for (const auto& [start, end] : outOfRange) {
    SCOPED_TRACE(testing::Message() << start << " to " << end);
    GraphicsScreen g;
    g.drawArc(320, 100, 30, 1, start, end);
    EXPECT_EQ(countSet(g), 0);
  }
  GraphicsScreen once;
  once.drawArc(320, 100, 30, 1, 0.0, 2 * std::numbers::pi);
  GraphicsScreen many;
  // 4000 radians is about 637 turns, still within the accepted range.
  many.drawArc(320, 100, 30, 1, 0.0, 4000.0);
  EXPECT_EQ(many.pixels(), once.pixels());
}

TEST(Fill, FourConnectedRegionHeldByDiagonalBorder) {
  GraphicsScreen g;
  g.drawLine(0, 10, 10, 0);  // a diagonal: holds a 4-connected fill
  g.fillRegion(0, 0, 1, 1);
  EXPECT_EQ(g.pixel(1, 1), 1);
  EXPECT_EQ(g.pixel(10, 10), 0);
}

TEST(Fill, SeedOnBorderChangesNothing) {
  GraphicsScreen g;
  g.drawLine(0, 5, 639, 5);
  const auto before = countSet(g);
  g.fillRegion(3, 5, 1, 1);
  EXPECT_EQ(countSet(g), before);
}

TEST(Fill, TileIsAnchoredToTheScreenAndItsOwnBitsDoNotStopIt) {
  GraphicsScreen g;
  drawCommands(g, "BM10,10 R20 D20 L20 U20;");
  // The rows alternate, and row and column count from the screen's corner: (11,11) uses row 3, bit
  // 3 from the left of 0x55, which is set.
  const std::string tile("\xAA\x55\xAA\x55\xAA\x55\xAA\x55", 8);
  g.fillRegionWithTile(15, 15, tile, 1);
  for (int y = 11; y < 30; ++y) {
    for (int x = 11; x < 30; ++x)
      EXPECT_EQ(g.pixel(x, y), (x + y) % 2 == 0 ? 1 : 0) << x << "," << y;
  }
  EXPECT_EQ(g.pixel(5, 5), 0);
}

TEST(Fill, LargeRegionDoesNotRecurse) {
  GraphicsScreen g;
  g.fillRegion(320, 100, 1, 1);
  EXPECT_EQ(countSet(g), GraphicsScreen::Width * GraphicsScreen::Height);
}

TEST(Drawing, OffScreenIsClipped) {
  GraphicsScreen g;
  // The line enters through the top edge near x = 57.
  g.drawLine(-50, -50, 700, 300);
  g.drawCircle(0, 0, 30);
  g.fillRegion(-5, 3, 1, 1);
  EXPECT_GT(countSet(g), 0);
}

}  // namespace
}  // namespace jk

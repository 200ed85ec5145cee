#include "frontends/terminal/image_layout.h"

#include <gtest/gtest.h>

namespace jk {
namespace {

TEST(ImageLayout, TheLargestWholeBlockNearTheScreensShape) {
  struct Case {
    const char* terminal;
    PixelSize cell;
    int columns;
    int rows;
    std::optional<PixelSize> largest;
    int blockWidth;  // 0: no image
    int blockHeight;
  };
  const Case cases[] = {
      // xterm, DejaVu Sans Mono 10: 880 x 765; 1 x 3 is 640 x 600, 4:3.6.
      {"110 x 45 of 8 x 17", {8, 17}, 110, 45, PixelSize{880, 765}, 1, 3},
      {"80 x 25 of 8 x 17", {8, 17}, 80, 25, {}, 1, 2},  // a row is kept for messages
      {"a large window", {10, 20}, 200, 60, {}, 2, 5},
      {"as large, at most 1000 x 1000", {10, 20}, 200, 60, PixelSize{1000, 1000}, 1, 3},
      {"2560 x 1440", {10, 20}, 256, 73, {}, 3, 7},
      {"tall and narrow", {8, 40}, 80, 60, {}, 1, 3},
      {"80 x 25 of 6 x 13", {6, 13}, 80, 25, {}, 0, 0},  // narrower than the screen
      {"80 x 25 of 8 x 8", {8, 8}, 80, 25, {}, 0, 0},    // only 1 x 1: far too flat
      {"unknown cells", {0, 0}, 80, 25, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    const auto layout = layoutImage(c.cell, c.columns, c.rows, c.largest);
    ASSERT_EQ(layout.has_value(), c.blockWidth > 0);
    if (!layout) continue;
    EXPECT_EQ(layout->blockWidth, c.blockWidth);
    EXPECT_EQ(layout->blockHeight, c.blockHeight);
    EXPECT_LT(layout->rows(), c.rows);
  }
}

}  // namespace
}  // namespace jk

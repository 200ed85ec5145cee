/*
 * Checks how a screen becomes terminal characters: brailleCell packs an 8 by 8 pixel cell into one
 * braille character, and terminalCell chooses between a placed character and that braille picture.
 */
#include "hosts/terminal/terminal_cells.h"

#include <gtest/gtest.h>

namespace jk {
namespace {

TEST(BrailleCell, EachDotStandsForAFourByTwoBlock) {
  struct Case {
    int x, y;  // a lit pixel inside cell (row 2, column 3)
    char32_t expected;
  };
  const Case cases[] = {
      {0, 0, 0x2801}, {3, 1, 0x2801}, {4, 0, 0x2808}, {7, 1, 0x2808}, {0, 2, 0x2802},
      {5, 3, 0x2810}, {1, 4, 0x2804}, {6, 5, 0x2820}, {0, 6, 0x2840}, {7, 7, 0x2880},
  };
  for (const auto& c : cases) {
    ScreenPixels pixels{};
    // Row 2 begins at y 8 and column 3 at x 16. Pixel (5, 3) lies in the right half, second block
    // down, which is dot bit 0x10 and gives 0x2810.
    pixels[(8 + c.y) * GraphicsScreen::Width + 16 + c.x] = 1;
    EXPECT_EQ(brailleCell(pixels, 2, 3), c.expected) << c.x << "," << c.y;
    EXPECT_EQ(brailleCell(pixels, 2, 4), 0x2800u) << "the neighbour stays blank";
  }
}

TEST(TerminalCell, ShowsCharactersWhereTheyStandAndBrailleElsewhere) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  screen.putCell(3, 10, 16);
  screen.putCell(3, 11, 'M');
  screen.graphics().drawLine(0, 0, 639, 0);  // the top pixel row of row 1
  const ScreenPixels pixels = renderScreen(screen);
  EXPECT_EQ(terminalCell(screen, pixels, 3, 10), U'\u25BA');
  EXPECT_EQ(terminalCell(screen, pixels, 3, 11), U'M');
  EXPECT_EQ(terminalCell(screen, pixels, 3, 12), U' ');
  // The line lights the top left and top right blocks, 0x01 + 0x08 = 0x09.
  EXPECT_EQ(terminalCell(screen, pixels, 1, 5), char32_t{0x2809});  // both top dots

  Screen text;
  text.putCell(1, 1, 219);
  text.putCell(1, 2, 0);
  EXPECT_EQ(terminalCell(text, {}, 1, 1), U'\u2588');
  EXPECT_EQ(terminalCell(text, {}, 1, 2), U' ');
}

}  // namespace
}  // namespace jk

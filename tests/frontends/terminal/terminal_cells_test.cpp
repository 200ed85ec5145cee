#include "frontends/terminal/terminal_cells.h"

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
  const Frame frame = makeFrame(screen);
  EXPECT_EQ(terminalCell(frame, 3, 10), U'\u25BA');
  EXPECT_EQ(terminalCell(frame, 3, 11), U'M');
  EXPECT_EQ(terminalCell(frame, 3, 12), U' ');
  EXPECT_EQ(terminalCell(frame, 1, 5), char32_t{0x2809});  // both top dots

  Screen text;
  text.putCell(1, 1, 219);
  text.putCell(1, 2, 0);
  EXPECT_EQ(terminalCell(makeFrame(text), 1, 1), U'\u2588');
  EXPECT_EQ(terminalCell(makeFrame(text), 1, 2), U' ');
}

}  // namespace
}  // namespace jk

namespace jk {
namespace {

using Line = NarrowCell::Line;

// Where the locale cannot show UTF-8: plain characters and the terminal's own line pieces.
TEST(NarrowCell, PlainCharactersAndLinePieces) {
  const struct {
    char32_t c;
    NarrowCell expected;
  } cases[] = {
      {U'M', {'M'}},
      {U'\u25BA', {'>'}},  // the menu pointer
      {U'é', {'e'}},
      {U'Ñ', {'N'}},
      {U'─', {' ', Line::Horizontal}},
      {U'║', {' ', Line::Vertical}},
      {U'╔', {' ', Line::TopLeft}},
      {U'┘', {' ', Line::BottomRight}},
      {U'┬', {' ', Line::TeeDown}},
      {U'╬', {' ', Line::Cross}},
      {U'█', {'#'}},
      {char32_t{0x2800}, {' '}},  // braille by how many of its 8 dots are raised
      {char32_t{0x2801}, {'.'}},
      {char32_t{0x2803}, {'.'}},
      {char32_t{0x2807}, {':'}},
      {char32_t{0x281F}, {':'}},
      {char32_t{0x287F}, {'#'}},
      {char32_t{0x28FF}, {'#'}},
      {U'\u4E2D', {'?'}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(narrowCell(c.c), c.expected) << std::hex << static_cast<std::uint32_t>(c.c);
  }
}

// Every character of the PC character set has a plain form of its own kind: none is left as '?'.
TEST(NarrowCell, EveryCharacterOfTheProgramHasAPlainForm) {
  for (int code = 1; code < 255; ++code) {
    if (code == '?' || code == 168) continue;  // '?' and the inverted one show as '?' rightly
    Screen screen;
    screen.putCell(1, 1, static_cast<std::uint8_t>(code));
    const char32_t c = terminalCell(makeFrame(screen), 1, 1);
    EXPECT_NE(narrowCell(c), (NarrowCell{'?'})) << code;
  }
}

}  // namespace
}  // namespace jk

/*
 * Draws each capital's commands on a fresh screen and counts pixels to show that the glyph keeps
 * to a box of 21 by 15 and has a closed outline; it also pins which characters have glyphs and
 * some bytes of the fill tiles.
 */
#include "month/letter_glyphs.h"

#include <gtest/gtest.h>

#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {
namespace {

constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(LetterGlyphs, EveryCapitalHasOneAndNothingElseHas) {
  for (char c : Letters) EXPECT_FALSE(letterGlyph(c).empty()) << c;
  for (char c : std::string_view("a0 -")) EXPECT_TRUE(letterGlyph(c).empty()) << c;
  EXPECT_FALSE(largeLetter(U'Ø'));
  EXPECT_FALSE(largeLetter(U'a'));
}

TEST(LetterGlyphs, EachStaysInsideItsBoxAndFillsSolid) {
  constexpr int x0 = 300, y0 = 100;
  for (char c : Letters) {
    GraphicsScreen g;
    // The start point is the box's bottom left corner, so the glyph may light x 300 to 320 and y
    // 86 to 100, both ends included.
    g.setPoint(x0, y0, 0);
    drawCommands(g, letterGlyph(c));
    int outside = 0;
    for (int y = 0; y < GraphicsScreen::Height; ++y) {
      for (int x = 0; x < GraphicsScreen::Width; ++x) {
        if (g.pixel(x, y) && (x < x0 || x > x0 + 20 || y < y0 - 14 || y > y0)) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << c;
    // Filling every enclosed pocket leaves the letter's outside untouched: the outline is closed.
    g.fillRegion(x0 - 1, y0 + 1, 1, 1);
    int dark = 0;
    for (int y = y0 - 14; y <= y0; ++y) {
      for (int x = x0; x <= x0 + 20; ++x) dark += g.pixel(x, y) == 0;
    }
    // What stays dark lies inside the outline (strokes and holes); flood those from outside.
    EXPECT_GT(dark, 0) << c << ": the outline is open, the outside fill ran into the letter";
  }
}

TEST(FillTiles, BytesAsGiven) {
  EXPECT_EQ(crossTile, std::string_view("\x81\x42\x24\x18\x18\x24\x42\x81", 8));
  EXPECT_EQ(checkerTile.size(), 8u);
  // Plain char may be signed, and 0x92 would then read as -110 and not equal 146, hence the cast.
  EXPECT_EQ(static_cast<unsigned char>(diagonalTile[0]), 0x92);
  EXPECT_EQ(static_cast<unsigned char>(diagonalTile[7]), 0x49);
}

}  // namespace
}  // namespace jk

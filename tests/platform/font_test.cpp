#include "platform/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>

namespace jk {
namespace {

const std::set<int> BlankCharacters = {0, 32, 255};

// Characters that reach below the baseline into the bottom row, where the page
// editor draws its underline cursor.
const std::set<int> DescenderCharacters = {
    ',',  ';', '_', 'g', 'j', 'p', 'q', 'y',
    0x80,  // C cedilla
    0x87,  // c cedilla
    0x98,  // y diaeresis
    0x9F,  // florin sign
    0xE6,  // micro sign
    0xF4,  // top half integral, continued by the bottom half below it
};

bool joinsNeighbours(int code) {
  return code >= 0xB0 && code <= 0xDF;
}

bool isEmpty(const Glyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

// The leftmost (bit 7) or rightmost (bit 0) pixel column, read top to bottom as a byte.
std::uint8_t edgeColumn(const Glyph& glyph, int bit) {
  std::uint8_t column = 0;
  for (int row = 0; row < 8; ++row) {
    column = static_cast<std::uint8_t>(column << 1 | ((glyph[row] >> bit) & 1));
  }
  return column;
}

TEST(PcFont, BlanksAreEmptyAndEveryOtherCharacterHasAGlyphOfItsOwn) {
  const auto& font = pcFont();
  std::map<Glyph, int> owner;
  for (int code = 0; code < 256; ++code) {
    const Glyph& glyph = font[code];
    if (BlankCharacters.count(code) != 0) {
      EXPECT_TRUE(isEmpty(glyph)) << "character " << code;
      continue;
    }
    EXPECT_FALSE(isEmpty(glyph)) << "character " << code;
    auto [it, fresh] = owner.emplace(glyph, code);
    EXPECT_TRUE(fresh) << "characters " << it->second << " and " << code << " look the same";
  }
}

TEST(PcFont, OnlyDescendersAndJoiningCharactersUseTheBottomRow) {
  const auto& font = pcFont();
  for (int code = 0; code < 256; ++code) {
    if (DescenderCharacters.count(code) != 0 || joinsNeighbours(code)) continue;
    EXPECT_EQ(font[code][7], 0) << "character " << code << " would be cut by the underline cursor";
  }
  for (int code : DescenderCharacters) {
    EXPECT_NE(font[code][7], 0) << "character " << code << " is listed but has no descender";
  }
}

TEST(PcFont, LetterOAndDigitZeroAreEasyToTellApart) {
  const auto& font = pcFont();
  int differing = 0;
  for (int row = 0; row < 8; ++row) {
    differing += std::popcount(static_cast<std::uint8_t>(font['O'][row] ^ font['0'][row]));
  }
  EXPECT_GE(differing, 6);
}

TEST(PcFont, BlocksFillTheirPartOfTheCellExactly) {
  struct Case {
    int code;
    Glyph glyph;
  };
  const Case cases[] = {
      {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
      {0xDC, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},  // lower half
      {0xDD, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // left half
      {0xDE, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // right half
      {0xDF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},  // upper half
  };
  for (const Case& c : cases) EXPECT_EQ(pcFont()[c.code], c.glyph) << "character " << c.code;
}

// Box-drawing characters placed side by side must continue each other's lines: every edge a
// line reaches shows the same single or double line position, and an edge with no line is bare.
TEST(PcFont, BoxDrawingLinesMeetTheCellEdgesWhereNeighboursContinueThem) {
  enum Arm { None, Single, Double };
  struct Case {
    int code;
    Arm up, down, left, right;
  };
  const Case cases[] = {
      {0xB3, Single, Single, None, None},     {0xB4, Single, Single, Single, None},
      {0xB5, Single, Single, Double, None},   {0xB6, Double, Double, Single, None},
      {0xB7, None, Double, Single, None},     {0xB8, None, Single, Double, None},
      {0xB9, Double, Double, Double, None},   {0xBA, Double, Double, None, None},
      {0xBB, None, Double, Double, None},     {0xBC, Double, None, Double, None},
      {0xBD, Double, None, Single, None},     {0xBE, Single, None, Double, None},
      {0xBF, None, Single, Single, None},     {0xC0, Single, None, None, Single},
      {0xC1, Single, None, Single, Single},   {0xC2, None, Single, Single, Single},
      {0xC3, Single, Single, None, Single},   {0xC4, None, None, Single, Single},
      {0xC5, Single, Single, Single, Single}, {0xC6, Single, Single, None, Double},
      {0xC7, Double, Double, None, Single},   {0xC8, Double, None, None, Double},
      {0xC9, None, Double, None, Double},     {0xCA, Double, None, Double, Double},
      {0xCB, None, Double, Double, Double},   {0xCC, Double, Double, None, Double},
      {0xCD, None, None, Double, Double},     {0xCE, Double, Double, Double, Double},
      {0xCF, Single, None, Double, Double},   {0xD0, Double, None, Single, Single},
      {0xD1, None, Single, Double, Double},   {0xD2, None, Double, Single, Single},
      {0xD3, Double, None, None, Single},     {0xD4, Single, None, None, Double},
      {0xD5, None, Single, None, Double},     {0xD6, None, Double, None, Single},
      {0xD7, Double, Double, Single, Single}, {0xD8, Single, Single, Double, Double},
      {0xD9, Single, None, Single, None},     {0xDA, None, Single, None, Single},
  };
  // Pixel patterns along an edge: a row for the top and bottom edges, a column (read top to
  // bottom) for the left and right edges.
  const std::uint8_t vertical[] = {0x00, 0x18, 0x66};
  const std::uint8_t horizontal[] = {0x00, 0x10, 0x28};
  for (const Case& c : cases) {
    const Glyph& glyph = pcFont()[c.code];
    EXPECT_EQ(glyph[0], vertical[c.up]) << "top edge of " << c.code;
    EXPECT_EQ(glyph[7], vertical[c.down]) << "bottom edge of " << c.code;
    EXPECT_EQ(edgeColumn(glyph, 7), horizontal[c.left]) << "left edge of " << c.code;
    EXPECT_EQ(edgeColumn(glyph, 0), horizontal[c.right]) << "right edge of " << c.code;
  }
}

// Character 16 is the menu pointer; it must point right, as the mirror image of 17.
// An accent over the narrow i that touches the letter reads as another character ("Día" as
// "D(a"): each accented i keeps a blank row between its mark and the i's own stem and foot.
TEST(PcFont, TheAccentedIsKeepTheirMarksApartFromTheLetter) {
  const Glyph& plain = pcFont()['i'];
  for (int code : {0x8B, 0x8C, 0x8D, 0xA1}) {
    const Glyph& glyph = pcFont()[static_cast<std::size_t>(code)];
    EXPECT_NE(glyph[0], 0) << "no mark on " << code;
    const auto gap = std::find(glyph.begin() + 1, glyph.begin() + 3, 0);
    EXPECT_NE(gap, glyph.begin() + 3) << "the mark of " << code << " touches the letter";
    for (int row = 4; row < 8; ++row) EXPECT_EQ(glyph[row], plain[row]) << code << " row " << row;
  }
}

TEST(PcFont, PointerTrianglePointsRight) {
  const Glyph& right = pcFont()[16];
  const Glyph& left = pcFont()[17];
  for (int row = 0; row < 8; ++row) {
    std::uint8_t mirrored = 0;
    for (int bit = 0; bit < 8; ++bit)
      mirrored = static_cast<std::uint8_t>(mirrored | ((left[row] >> bit) & 1) << (7 - bit));
    EXPECT_EQ(right[row], mirrored) << "row " << row;
  }
  EXPECT_GT(std::popcount(edgeColumn(right, 7)), std::popcount(edgeColumn(right, 0)));
}

}  // namespace
}  // namespace jk

/*
 * Turns a Screen into pixels and back into characters. In the text mode both directions start from
 * the stored cells; in the graphics mode the pixels are the only record, so cellCharacter packs a
 * cell's 64 pixels into one number and looks it up among the font's glyphs. screenText builds on
 * that, cell by cell.
 */
#include "platform/screen_image.h"

#include <unordered_map>

#include "platform/font.h"
#include "util/cp437.h"

namespace jk {

namespace {

// The first row ends in the highest byte, so two glyphs share a key only when all 64 bits agree.
std::uint64_t glyphKey(const Glyph& glyph) {
  std::uint64_t key = 0;
  for (std::uint8_t row : glyph) key = (key << 8) | row;
  return key;
}

// Glyph bits to character, built once from the fixed font; blanks map to 32.
const std::unordered_map<std::uint64_t, std::uint8_t>& glyphIndex() {
  static const auto index = [] {
    std::unordered_map<std::uint64_t, std::uint8_t> map;
    const auto& font = pcFont();
    // Counting down lets the lowest code win when characters share a glyph; blank ones are settled
    // by the line after the loop.
    for (int c = 255; c >= 1; --c) map[glyphKey(font[c])] = static_cast<std::uint8_t>(c);
    map[0] = ' ';
    return map;
  }();
  return index;
}

}  // namespace

ScreenPixels renderScreen(const Screen& screen) {
  ScreenPixels pixels;
  renderScreen(screen, pixels);
  return pixels;
}

void renderScreen(const Screen& screen, ScreenPixels& pixels) {
  if (screen.mode() == ScreenMode::Graphics) {
    pixels = screen.graphics().pixels();
    return;
  }
  pixels.fill(0);
  const auto& font = pcFont();
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      drawGlyph(font[screen.textCell(row, column)], [&](int x, int y, bool lit) {
        // Row 2, column 3 with x = 1 and y = 0 gives 8 * 640 + 16 + 1 = 5137.
        pixels[(8 * (row - 1) + y) * GraphicsScreen::Width + 8 * (column - 1) + x] = lit;
      });
    }
  }
}

void markTextCursor(ScreenPixels& pixels, int row, int column) {
  for (int y = 8 * row - 2; y < 8 * row; ++y) {
    for (int x = 8 * (column - 1); x < 8 * column; ++x) pixels[y * GraphicsScreen::Width + x] = 1;
  }
}

std::optional<std::uint8_t> cellCharacter(const Screen& screen, int row, int column) {
  if (screen.mode() == ScreenMode::Text) return screen.textCell(row, column);
  Glyph cell{};
  const auto& g = screen.graphics();
  for (int y = 0; y < 8; ++y) {
    std::uint8_t bits = 0;
    for (int x = 0; x < 8; ++x)
      bits =
          static_cast<std::uint8_t>((bits << 1) | g.pixel(8 * (column - 1) + x, 8 * (row - 1) + y));
    cell[y] = bits;
  }
  const auto& index = glyphIndex();
  const auto found = index.find(glyphKey(cell));
  if (found == index.end()) return std::nullopt;
  return found->second;
}

std::string screenText(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      const auto c = cellCharacter(screen, row, column);
      if (!c) {
        appendUtf8(out, 0x2591);
      } else if (*c == 0 || *c == 32 || *c == 255) {
        // Blank codes still take one space each, so that the columns stay aligned.
        out += ' ';
      } else {
        appendUtf8(out, cp437ToUnicode(*c));
      }
    }
    out += '\n';
  }
  return out;
}

}  // namespace jk

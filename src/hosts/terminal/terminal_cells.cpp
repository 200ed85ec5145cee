#include "hosts/terminal/terminal_cells.h"

#include <array>

#include "platform/cp437.h"

namespace jk {

namespace {

constexpr char32_t BrailleBlank = 0x2800;
// Dot bits by dot row (0..3) and dot column (0..1), as Unicode numbers the braille dots.
constexpr std::array<std::array<char32_t, 2>, 4> DotBits = {{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};

char32_t shown(std::uint8_t c) {
  if (c == 0 || c == 255) return U' ';  // both show as an empty cell
  return cp437ToUnicode(c);
}

}  // namespace

char32_t brailleCell(const ScreenPixels& pixels, int row, int column) {
  const int x0 = 8 * (column - 1);
  const int y0 = 8 * (row - 1);
  char32_t bits = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (pixels[(y0 + y) * GraphicsScreen::Width + x0 + x]) bits |= DotBits[y / 2][x / 4];
    }
  }
  return BrailleBlank + bits;
}

char32_t terminalCell(const Screen& screen, const ScreenPixels& pixels, int row, int column) {
  if (screen.mode() == ScreenMode::Text) return shown(screen.textCell(row, column));
  if (auto c = cellCharacter(screen, row, column)) return shown(*c);
  return brailleCell(pixels, row, column);
}

}  // namespace jk

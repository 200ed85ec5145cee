#pragma once
#include <array>
#include <cstdint>
namespace jk {
// One 8 x 8 character cell: byte 0 is the top pixel row, bit 7 the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;
// The program's own font for all 256 characters of the PC character set (code page 437).
const std::array<Glyph, 256>& pcFont();

// Hands each of a glyph's 64 pixels to `plot(x, y, lit)`, x and y 0..7 from the top left: the
// one place that reads a glyph's bits.
template <class Plot>
void drawGlyph(const Glyph& glyph, Plot&& plot) {
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x)
      plot(x, y, ((glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1) != 0);
  }
}
}  // namespace jk

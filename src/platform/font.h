#pragma once
#include <array>
#include <cstdint>
namespace jk {
// One 8 x 8 character cell: byte 0 is the top pixel row, bit 7 the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;
// The program's own font for all 256 characters of the PC character set (code page 437).
const std::array<Glyph, 256>& pcFont();
}  // namespace jk

#pragma once
#include <string_view>

namespace jk {

// Fill patterns for the pictures: eight bytes, one per pixel row from the top, bit 7 leftmost.
inline constexpr std::string_view crossTile{"\x81\x42\x24\x18\x18\x24\x42\x81", 8};
inline constexpr std::string_view checkerTile{"\xAA\x55\xAA\x55\xAA\x55\xAA\x55", 8};
inline constexpr std::string_view diagonalTile{"\x92\x49\x24\x92\x49\x24\x92\x49", 8};

}  // namespace jk

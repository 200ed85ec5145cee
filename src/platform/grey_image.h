#pragma once
#include <cstdint>
#include <vector>

namespace jk {

// An 8-bit grey image, row by row from the top.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// A black and white image, row by row from the top, eight pixels a byte with the leftmost in
// the high bit (1 for white); each row starts on a byte of its own.
struct TwoColourImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rows;

  std::size_t stride() const { return (static_cast<std::size_t>(width) + 7) / 8; }
};

// The same with a coverage byte for each pixel: 0 transparent, 255 opaque (the icon).
struct GreyAlphaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> grey;
  std::vector<std::uint8_t> alpha;
};

}  // namespace jk

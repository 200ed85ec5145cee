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

// The same with a coverage byte for each pixel: 0 transparent, 255 opaque (the icon).
struct GreyAlphaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> grey;
  std::vector<std::uint8_t> alpha;
};

}  // namespace jk

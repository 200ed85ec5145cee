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

}  // namespace jk

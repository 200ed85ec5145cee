#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace jk {

// An 8-bit grey image, row by row from the top.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

std::string encodePng(const GreyImage& image);
// Writes the PNG; throws PlatformFailure when the file cannot be written.
void writePng(const std::filesystem::path& path, const GreyImage& image);

}  // namespace jk

#pragma once
#include <filesystem>
#include <string>

#include "platform/grey_image.h"

namespace jk {

std::string encodePng(const GreyImage& image);
// One bit a pixel, black and white.
std::string encodePng(const TwoColourImage& image);
std::string encodePng(const GreyAlphaImage& image);
// Writes the PNG; throws PlatformFailure when the file cannot be written.
void writePng(const std::filesystem::path& path, const GreyImage& image);
void writePng(const std::filesystem::path& path, const TwoColourImage& image);
void writePng(const std::filesystem::path& path, const GreyAlphaImage& image);

}  // namespace jk

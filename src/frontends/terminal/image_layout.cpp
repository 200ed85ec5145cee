#include "frontends/terminal/image_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace jk {

namespace {

// The screen shows 4:3: a screen pixel is 2.4 times as tall as wide.
constexpr double PixelAspect = 2.4;
// How far from 4:3 the image may be, as a factor: beyond it, cells read better.
constexpr double FarthestShape = 1.3;
// A larger block is worth this much more distortion than the best shape that fits.
constexpr double LargerBlockAllowance = 1.05;

// How far the shape of a block is from the screen's, as a factor of at least 1 (in logarithms).
double shapeError(int width, int height) {
  return std::abs(std::log(PixelAspect * width / height));
}

// The shape of a block is close enough to the screen's.
bool shapeFits(int width, int height) {
  return shapeError(width, height) <= std::log(FarthestShape);
}

// The smallest image a block of acceptable shape makes: blocks one pixel wide.
PixelSize smallestImage() {
  int height = 1;
  while (!shapeFits(1, height)) ++height;
  return {GraphicsScreen::Width, GraphicsScreen::Height * height};
}

std::string sizeText(PixelSize size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

}  // namespace

std::string whyNoImageFits(PixelSize cell, int columns, int rows,
                           std::optional<PixelSize> largest) {
  const PixelSize smallest = smallestImage();
  if (largest && (largest->width < smallest.width || largest->height < smallest.height)) {
    return "images need " + sizeText(smallest) + " pixels, at most " + sizeText(*largest) + " here";
  }
  // The image and the message line under it.
  const PixelSize needed{smallest.width, smallest.height + cell.height};
  return "images need " + sizeText(needed) + " pixels, the terminal has " +
         sizeText({cell.width * columns, cell.height * rows});
}

std::optional<ImageLayout> layoutImage(PixelSize cell, int columns, int rows,
                                       std::optional<PixelSize> largest) {
  if (cell.width <= 0 || cell.height <= 0 || rows < 2) return std::nullopt;
  int roomWidth = cell.width * columns;
  int roomHeight = cell.height * (rows - 1);
  if (largest) {
    roomWidth = std::min(roomWidth, largest->width);
    roomHeight = std::min(roomHeight, largest->height);
  }
  const int widest = roomWidth / GraphicsScreen::Width;
  const int tallest = roomHeight / GraphicsScreen::Height;
  if (widest < 1 || tallest < 1) return std::nullopt;

  // For each height the width nearest the screen's shape, and how far off it is.
  struct Block {
    int width;
    int height;
    double error;
  };
  std::vector<Block> blocks;
  for (int height = 1; height <= tallest; ++height) {
    const int narrow = std::clamp(static_cast<int>(height / PixelAspect), 1, widest);
    const int wide = std::min(narrow + 1, widest);
    const int width = shapeError(narrow, height) <= shapeError(wide, height) ? narrow : wide;
    const double error = shapeError(width, height);
    if (shapeFits(width, height)) blocks.push_back({width, height, error});
  }
  if (blocks.empty()) return std::nullopt;
  const double best =
      std::min_element(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        return a.error < b.error;
      })->error;
  // The tallest block whose shape is nearly the best.
  for (auto at = blocks.rbegin(); at != blocks.rend(); ++at) {
    if (at->error <= best + std::log(LargerBlockAllowance)) {
      return ImageLayout{cell, at->width, at->height};
    }
  }
  return std::nullopt;
}

}  // namespace jk

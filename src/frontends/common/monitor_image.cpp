#include "frontends/common/monitor_image.h"

#include <algorithm>

namespace jk {

namespace {

constexpr int MonitorWidth = 1280;
constexpr int MonitorHeight = 960;

}  // namespace

GreyImage monitorImage(const ScreenPixels& pixels) {
  constexpr int W = GraphicsScreen::Width;
  constexpr int H = GraphicsScreen::Height;
  GreyImage image{MonitorWidth, MonitorHeight, {}};
  image.pixels.resize(static_cast<std::size_t>(MonitorWidth) * MonitorHeight);
  for (int y = 0; y < MonitorHeight; ++y) {
    const int sy = y * H / MonitorHeight;
    for (int x = 0; x < MonitorWidth; ++x) {
      image.pixels[static_cast<std::size_t>(y) * MonitorWidth + x] =
          pixels[sy * W + x * W / MonitorWidth] ? 255 : 0;
    }
  }
  return image;
}

TwoColourImage monitorPicture(const ScreenPixels& pixels) {
  constexpr int W = GraphicsScreen::Width;
  constexpr int H = GraphicsScreen::Height;
  static_assert(MonitorWidth == 2 * W, "each screen pixel is two monitor pixels wide");
  TwoColourImage image{MonitorWidth, MonitorHeight, {}};
  const std::size_t stride = image.stride();
  image.rows.resize(stride * MonitorHeight);
  int packedRow = -1;
  for (int y = 0; y < MonitorHeight; ++y) {
    const int sy = y * H / MonitorHeight;
    std::uint8_t* row = &image.rows[static_cast<std::size_t>(y) * stride];
    if (sy == packedRow) {  // the screen row stretched down: a copy of the row above
      std::copy(row - stride, row, row);
      continue;
    }
    packedRow = sy;
    const std::uint8_t* from = &pixels[static_cast<std::size_t>(sy) * W];
    for (std::size_t byte = 0; byte < stride; ++byte) {
      std::uint8_t bits = 0;
      for (int i = 0; i < 4; ++i)
        bits = static_cast<std::uint8_t>(bits << 2 | (from[4 * byte + i] ? 3 : 0));
      row[byte] = bits;
    }
  }
  return image;
}

}  // namespace jk

/*
 * Stretches the screen to the monitor's size by picking, for each picture pixel, the screen pixel
 * under it. Both functions find the screen row by the same whole-number division, so they stretch
 * it alike. The grey picture looks up every pixel, while the two-colour one packs eight to a byte
 * and copies rows that repeat.
 */
#include "frontends/common/monitor_image.h"

#include <algorithm>
#include <array>

namespace jk {

namespace {

constexpr int MonitorWidth = 1280;
constexpr int MonitorHeight = 960;

// Each of four bits doubled, for a row stretched to twice its width.
constexpr std::array<std::uint8_t, 16> DoubledBits = [] {
  std::array<std::uint8_t, 16> table{};
  for (unsigned four = 0; four < 16; ++four) {
    unsigned bits = 0;
    // Two copies of each bit enter at the low end, highest bit first: 0110 grows as 00, 0011,
    // 001111, 00111100, so entry 6 is 0x3C.
    for (int i = 3; i >= 0; --i) bits = bits << 2 | ((four >> i) & 1 ? 3u : 0u);
    table[four] = static_cast<std::uint8_t>(bits);
  }
  return table;
}();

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
  // No screen row is -1, so the first row is packed and the copy below has a row above it.
  int packedRow = -1;
  for (int y = 0; y < MonitorHeight; ++y) {
    // With 200 rows on 960, screen rows 0 to 3 fill five picture rows each and row 4 only four (20
    // to 23).
    const int sy = y * H / MonitorHeight;
    std::uint8_t* row = &image.rows[static_cast<std::size_t>(y) * stride];
    if (sy == packedRow) {  // the screen row stretched down: a copy of the row above
      std::copy(row - stride, row, row);
      continue;
    }
    packedRow = sy;
    const std::uint8_t* from = &pixels[static_cast<std::size_t>(sy) * W];
    for (std::size_t byte = 0; byte < stride; ++byte, from += 4) {
      // Four screen pixels, lit or not, each doubled: 0b0101 becomes 0b00110011.
      const unsigned four =
          (from[0] != 0) << 3 | (from[1] != 0) << 2 | (from[2] != 0) << 1 | (from[3] != 0);
      row[byte] = DoubledBits[four];
    }
  }
  return image;
}

}  // namespace jk

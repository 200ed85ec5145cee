#include "frontends/common/monitor_image.h"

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

}  // namespace jk

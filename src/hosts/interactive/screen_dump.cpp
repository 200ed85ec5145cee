#include "hosts/interactive/screen_dump.h"

#include "hosts/printing/new_file.h"
#include "platform/failure.h"
#include "platform/screen_image.h"

namespace jk {

<<<<<<< HEAD
void ScreenDumper::dump(const Screen& screen) {
=======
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

void ScreenDumper::dump(const Screen& screen, bool mayPrint) {
>>>>>>> main
  const ScreenPixels pixels = renderScreen(screen);
  try {
    const auto path =
        writeNewFile(folder_, "jkcal-screen", ".png", encodePng(monitorImage(pixels)));
    if (printer_ && !mayPrint) {
      log_.report("screen saved as " + path.string() + "; not printed, the printer is busy");
      return;
    }
    log_.report("screen saved as " + path.string());
    if (printer_) printer_->printPicture(pixels);
  } catch (const PlatformFailure& failure) {
    log_.report(std::string("screen dump failed: ") + failure.what());
  }
}

}  // namespace jk

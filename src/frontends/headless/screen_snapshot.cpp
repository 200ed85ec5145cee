/*
 * Renders a screen to grey pixels for a PNG, or to text, and writes it to the path the caller
 * gives.
 */
#include "frontends/headless/screen_snapshot.h"

#include <fstream>

#include "platform/failure.h"
#include "platform/screen_image.h"

namespace jk {

GreyImage screenImage(const Screen& screen) {
  const ScreenPixels pixels = renderScreen(screen);
  GreyImage image{GraphicsScreen::Width, GraphicsScreen::Height, {}};
  image.pixels.reserve(pixels.size());
  for (auto p : pixels) image.pixels.push_back(p ? 255 : 0);
  return image;
}

void writeScreenPng(const std::filesystem::path& path, const Screen& screen) {
  writePng(path, screenImage(screen));
}

void writeScreenText(const std::filesystem::path& path, const Screen& screen) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << screenText(screen);
  // A failed open leaves the stream failed, so this one check after flushing covers opening,
  // writing and buffered bytes alike.
  if (!file.flush()) throw PlatformFailure("cannot write " + path.string());
}

}  // namespace jk

// Writes the program's icon as DIR/SIZExSIZE/apps/jkcal.png for every installed size, and as
// DIR/scalable/apps/jkcal.svg; with --web, the web page's icons into DIR: icon-any-N.png (on
// nothing), icon-maskable-N.png (opaque, the drawing filling the middle circle a launcher's
// mask keeps) for N 192 and 512, and favicon.ico.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "frontends/common/app_icon.h"
#include "system/png_writer.h"

namespace {

// The maskable icons' ground: a light grey, on which the drawing's ink (its title band, its
// grid) stands out as well as its paper does, where the page's own dark ground would swallow it.
constexpr std::uint8_t Ground = 0xE4;

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The 32 pixel drawing at any size, each of its pixels a square of `drawn` / 32 pixels: a pixel
// of the result that two of them share takes the mix of both, by how much of it each covers.
struct Shade {
  double grey = 0;   // ink and paper, weighted by coverage
  double alpha = 0;  // coverage
};

Shade sample(const jk::GreyAlphaImage& icon, double x0, double y0, double x1, double y1) {
  Shade shade;
  for (int y = static_cast<int>(y0); y < icon.height && y < y1; ++y) {
    for (int x = static_cast<int>(x0); x < icon.width && x < x1; ++x) {
      const double area = (std::min(x1, x + 1.0) - std::max(x0, double(x))) *
                          (std::min(y1, y + 1.0) - std::max(y0, double(y)));
      const auto at = static_cast<std::size_t>(y * icon.width + x);
      const double alpha = icon.alpha[at] / 255.0 * area;
      shade.alpha += alpha;
      shade.grey += icon.grey[at] * alpha;
    }
  }
  return shade;
}

// How far the drawing's farthest inked corner lies from its middle, as a share of its side.
double inkedReach(const jk::GreyAlphaImage& icon) {
  int left = icon.width, top = icon.height, right = 0, bottom = 0;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if (icon.alpha[static_cast<std::size_t>(y * icon.width + x)] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  const double half = icon.width / 2.0;
  const double dx = std::max(half - left, right - half);
  const double dy = std::max(half - top, bottom - half);
  return std::sqrt(dx * dx + dy * dy) / icon.width;
}

// A maskable icon of `size`: the drawing as large as the circle of 80% of the side that every
// launcher's mask keeps allows (its inked corners just inside), in the middle of an opaque
// square of the light ground.
jk::GreyAlphaImage maskable(int size) {
  const jk::GreyAlphaImage icon = jk::appIcon(32);
  const double drawn = 0.4 * 0.98 * size / inkedReach(icon);
  const double at = (size - drawn) / 2;
  const double step = icon.width / drawn;  // drawing pixels per icon pixel
  const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  jk::GreyAlphaImage image{size, size, std::vector<std::uint8_t>(count, Ground),
                           std::vector<std::uint8_t>(count, 255)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double sx = (x - at) * step;
      const double sy = (y - at) * step;
      if (sx + step <= 0 || sy + step <= 0 || sx >= icon.width || sy >= icon.height) continue;
      const Shade shade = sample(icon, std::max(0.0, sx), std::max(0.0, sy), sx + step, sy + step);
      const double cover = shade.alpha / (step * step);
      if (cover <= 0) continue;
      const double ink = shade.grey / shade.alpha;
      image.grey[static_cast<std::size_t>(y * size + x)] =
          static_cast<std::uint8_t>(std::lround(ink * cover + Ground * (1 - cover)));
    }
  }
  return image;
}

// An icon file holding one PNG picture, as every browser reads a favicon.
std::string icoOf(const std::string& png, int size) {
  std::string ico;
  const auto put16 = [&ico](unsigned v) {
    ico += static_cast<char>(v & 0xff);
    ico += static_cast<char>((v >> 8) & 0xff);
  };
  const auto put32 = [&put16](std::size_t v) {
    put16(static_cast<unsigned>(v & 0xffff));
    put16(static_cast<unsigned>((v >> 16) & 0xffff));
  };
  put16(0);
  put16(1);  // an icon
  put16(1);  // one picture
  ico += static_cast<char>(size % 256);
  ico += static_cast<char>(size % 256);
  ico += '\0';  // no palette
  ico += '\0';
  put16(1);   // planes
  put16(32);  // bits a pixel
  put32(png.size());
  put32(6 + 16);
  return ico + png;
}

void writeWebIcons(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (int size : {192, 512}) {
    const std::string n = std::to_string(size);
    jk::writePng(folder / ("icon-any-" + n + ".png"), jk::appIcon(size / 32 * 32));
    jk::writePng(folder / ("icon-maskable-" + n + ".png"), maskable(size));
  }
  writeBytes(folder / "favicon.ico", icoOf(jk::encodePng(jk::appIcon(32)), 32));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--web") {
    try {
      writeWebIcons(argv[2]);
    } catch (const std::exception& e) {
      std::cerr << "make_icons: " << e.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: make_icons DIR | make_icons --web DIR\n";
    return 2;
  }
  try {
    for (int size : jk::appIconSizes()) {
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
      std::filesystem::create_directories(folder);
      jk::writePng(folder / "jkcal.png", jk::appIcon(size));
    }
    const std::filesystem::path scalable = std::filesystem::path(argv[1]) / "scalable" / "apps";
    std::filesystem::create_directories(scalable);
    std::ofstream svg(scalable / "jkcal.svg", std::ios::trunc);
    svg << jk::appIconSvg();
    if (!svg.flush()) throw std::runtime_error("cannot write " + (scalable / "jkcal.svg").string());
  } catch (const std::exception& e) {
    std::cerr << "make_icons: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// Writes the program's icon as DIR/SIZExSIZE/apps/jkcal.png for every installed size, and as
// DIR/scalable/apps/jkcal.svg; with --web, the web page's icons into DIR: icon-any-N.png (on
// nothing), icon-maskable-N.png (opaque, the drawing inside the middle circle a launcher may
// cut out) for N 192 and 512, and favicon.ico.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "frontends/common/app_icon.h"
#include "system/png_writer.h"

namespace {

// The page's own dark ground, as its manifest names it (#18181b).
constexpr std::uint8_t Ground = 0x18;

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The drawing at `drawn` pixels in the middle of an opaque square of `size`.
jk::GreyAlphaImage onGround(int size, int drawn) {
  const jk::GreyAlphaImage icon = jk::appIcon(drawn);
  const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  jk::GreyAlphaImage image{size, size, std::vector<std::uint8_t>(count, Ground),
                           std::vector<std::uint8_t>(count, 255)};
  const int at = (size - drawn) / 2;
  for (int y = 0; y < drawn; ++y) {
    for (int x = 0; x < drawn; ++x) {
      const auto from = static_cast<std::size_t>(y * drawn + x);
      if (icon.alpha[from] == 0) continue;
      image.grey[static_cast<std::size_t>((y + at) * size + x + at)] = icon.grey[from];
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
    // The launcher's mask keeps the circle of 80% of the side: the drawing's corners stay in it.
    jk::writePng(folder / ("icon-maskable-" + n + ".png"), onGround(size, size / 2));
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

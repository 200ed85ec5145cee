// Writes the program's icon as DIR/SIZExSIZE/apps/jkcal.png for every installed size, and as
// DIR/scalable/apps/jkcal.svg.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "frontends/common/app_icon.h"
#include "system/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icons DIR\n";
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

/*
 * Turns two small character drawings into the program's icon, as grey and alpha pixels or as SVG
 * text. Bitmaps are enlarged by whole factors only, so each drawn dot becomes a square block with
 * no blending; the SVG is built from the 32 by 32 drawing alone.
 */
#include "frontends/common/app_icon.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace jk {

namespace {

// '#' ink, 'o' paper, '.' nothing (transparent): the page reads on a light panel and a dark one.
constexpr std::array<std::string_view, 16> Icon16 = {
    "................", "....#.....#.....", "....#.....#.....", ".###o#####o###..",
    ".###o#####o###..", ".#############..", ".#oo#oo#oo#oo#..", ".#oo#oo#oo#oo#..",
    ".#############..", ".#oo#oo####oo#..", ".#oo#oo####oo#..", ".#############..",
    ".#oo#oo#oo#oo#..", ".#oo#oo#oo#oo#..", ".#############..", "................",
};

// Keep this at 32 rows of 32 characters: scaled() indexes up to N-1 both ways with no bounds
// check.
constexpr std::array<std::string_view, 32> Icon32 = {
    "................................", "........##.............##.......",
    "........##.............##.......", "........##.............##.......",
    "..######oo#############oo######.", "..######oo#############oo######.",
    "..######oo#############oo######.", "..######oo#############oo######.",
    "..######oo#############oo######.", "..#############################.",
    "..#############################.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#############################.", "..#ooo#ooo#ooo#####ooo#ooo#ooo#.",
    "..#ooo#ooo#ooo#####ooo#ooo#ooo#.", "..#ooo#ooo#ooo#####ooo#ooo#ooo#.",
    "..#############################.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#############################.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#############################.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.", "..#ooo#ooo#ooo#ooo#ooo#ooo#ooo#.",
    "..#############################.", "................................",
};

// Each is a multiple of 16, as appIcon() requires; 16 and 48 come from the small drawing, the rest
// from the large.
constexpr std::array<int, 6> Sizes = {16, 32, 48, 64, 128, 256};

constexpr std::uint8_t Ink = 0;
constexpr std::uint8_t Paper = 255;

template <std::size_t N>
GreyAlphaImage scaled(const std::array<std::string_view, N>& drawing, int factor) {
  const int size = static_cast<int>(N) * factor;
  GreyAlphaImage image{size, size, {}, {}};
  const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  image.grey.resize(count);
  image.alpha.resize(count);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Integer division maps a block of pixels to one dot: at factor 3, x 3, 4 and 5 all read
      // column 1.
      const char dot =
          drawing[static_cast<std::size_t>(y / factor)][static_cast<std::size_t>(x / factor)];
      const auto i = static_cast<std::size_t>(y * size + x);
      image.grey[i] = dot == '#' ? Ink : Paper;
      // Transparent dots still get the paper grey; only alpha hides them.
      image.alpha[i] = dot == '.' ? 0 : 255;
    }
  }
  return image;
}

}  // namespace

GreyAlphaImage appIcon(int size) {
  // Multiples of 32 also divide by 16, so this test comes first to prefer the finer drawing: 64
  // gives factor 2 here, while 48 falls through to factor 3 below. A size such as 24 is refused.
  if (size % 32 == 0) return scaled(Icon32, size / 32);
  if (size % 16 == 0) return scaled(Icon16, size / 16);
  throw std::invalid_argument("no icon of " + std::to_string(size) + " pixels");
}

std::string appIconSvg() {
  constexpr int Size = static_cast<int>(Icon32.size());
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 " +
      std::to_string(Size) + " " + std::to_string(Size) + "\" shape-rendering=\"crispEdges\">\n";
  // One rectangle for each run of ink or paper along a row.
  for (int y = 0; y < Size; ++y) {
    const std::string_view row = Icon32[static_cast<std::size_t>(y)];
    for (std::size_t x = 0; x < row.size();) {
      const char dot = row[x];
      // Row 4 gives five rectangles, at x 2, 8, 10, 23 and 25 with widths 6, 2, 13, 2 and 6. The
      // first character matches itself, so end always passes x and the loop advances.
      std::size_t end = x;
      while (end < row.size() && row[end] == dot) ++end;
      if (dot != '.') {
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(end - x) + "\" height=\"1\" fill=\"" +
               (dot == '#' ? "#000" : "#fff") + "\"/>\n";
      }
      x = end;
    }
  }
  return svg + "</svg>\n";
}

std::span<const int> appIconSizes() {
  // The span points at the constant array, which lives as long as the program.
  return Sizes;
}

}  // namespace jk

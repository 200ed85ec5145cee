#include "frontends/terminal/sixel_encoder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace jk {

namespace {

constexpr int BandRows = 6;
// A run this long or longer is written as a count and one character.
constexpr int ShortestRepeat = 4;

void appendRun(std::string& out, char sixel, int length) {
  if (length >= ShortestRepeat) {
    out += '!';
    out += std::to_string(length);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(length), sixel);
  }
}

// One colour's line of a band: each column's six bits, then the runs up to the last one set.
void appendColour(std::string& out, const std::vector<std::uint8_t>& bits) {
  const auto last = std::find_if(bits.rbegin(), bits.rend(), [](std::uint8_t b) { return b; });
  const auto end = last.base();
  for (auto at = bits.begin(); at != end;) {
    const auto runEnd = std::find_if(at, end, [&](std::uint8_t b) { return b != *at; });
    appendRun(out, static_cast<char>('?' + *at), static_cast<int>(runEnd - at));
    at = runEnd;
  }
}

}  // namespace

std::string encodeSixel(const GreyImage& image) {
  const std::string width = std::to_string(image.width);
  // Aspect 1:1, the unpainted pixels left alone; register 0 black, 1 white.
  std::string out = "\033P0;1;0q\"1;1;" + width + ";" + std::to_string(image.height) +
                    "#0;2;0;0;0#1;2;100;100;100";
  const auto w = static_cast<std::size_t>(image.width);
  std::array<std::vector<std::uint8_t>, 2> bits;  // by colour
  for (int top = 0; top < image.height; top += BandRows) {
    bits.fill(std::vector<std::uint8_t>(w, 0));
    const int rows = std::min(BandRows, image.height - top);
    for (int r = 0; r < rows; ++r) {
      const std::uint8_t* row = &image.pixels[static_cast<std::size_t>(top + r) * w];
      const auto bit = static_cast<std::uint8_t>(1u << r);
      for (std::size_t x = 0; x < w; ++x) bits[row[x] ? 1 : 0][x] |= bit;
    }
    bool first = true;
    for (int colour : {1, 0}) {
      const auto& line = bits[static_cast<std::size_t>(colour)];
      if (std::none_of(line.begin(), line.end(), [](std::uint8_t b) { return b; })) continue;
      if (!first) out += '$';
      out += '#';
      out += static_cast<char>('0' + colour);
      appendColour(out, line);
      first = false;
    }
    if (top + BandRows < image.height) out += '-';
  }
  out += "\033\\";
  return out;
}

}  // namespace jk

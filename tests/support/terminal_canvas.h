#pragma once
#include <string>
#include <string_view>

#include "platform/grey_image.h"

namespace jk::test {

// The value of a pixel no picture painted.
constexpr std::uint8_t Unpainted = 128;

// A sixel picture (from its DCS to the string terminator) as pixels: 255 where white was
// painted, 0 where black, Unpainted elsewhere; as large as its raster attributes say, or larger
// where it paints beyond them.
GreyImage decodeSixel(std::string_view picture);

// A terminal's pixels as its image protocols paint them: sixel pictures and kitty PNGs at the
// cursor cell, the cursor moved by CUP and saved and restored by ESC 7 / ESC 8, the screen
// cleared by ED. Text and other controls are passed over.
class TerminalCanvas {
 public:
  TerminalCanvas(int cellWidth, int cellHeight, int columns, int rows);
  void feed(std::string_view bytes);
  const GreyImage& pixels() const { return pixels_; }
  int pictures() const { return pictures_; }

 private:
  void paint(const GreyImage& image);
  void kitty(std::string_view command);
  void clearFrom(int row);

  int cellWidth_;
  int cellHeight_;
  GreyImage pixels_;
  int row_ = 0;
  int column_ = 0;
  int savedRow_ = 0;
  int savedColumn_ = 0;
  int pictures_ = 0;
  std::string kittyData_;  // base64 of a kitty image sent in chunks
};

}  // namespace jk::test

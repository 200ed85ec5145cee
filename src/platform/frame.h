#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen.h"
#include "platform/screen_image.h"

namespace jk {

// What a display shows of the screen at one moment, worked out once for every host: the pixels,
// the character each cell shows, the cursor and the mode.
struct Frame {
  static constexpr std::int16_t NoCharacter = -1;

  std::uint64_t version = 0;  // the screen's version it was made from
  ScreenMode mode = ScreenMode::Text;
  ScreenPixels pixels{};  // in the text mode the characters drawn with the font
  // Row by row: in the text mode the stored character; in the graphics mode the one whose
  // glyph matches the cell's pixels exactly (a blank for an empty cell), or NoCharacter.
  std::array<std::int16_t, Screen::Rows * Screen::Columns> characters{};
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = false;
  bool typingLine = false;  // a line is being typed (line input)
  std::string caption;      // what the drawn pictures say in words (Screen::caption)

  std::optional<std::uint8_t> character(int row, int column) const {
    const std::int16_t c =
        characters[static_cast<std::size_t>((row - 1) * Screen::Columns + (column - 1))];
    if (c == NoCharacter) return std::nullopt;
    return static_cast<std::uint8_t>(c);
  }
};

Frame makeFrame(const Screen& screen);

}  // namespace jk

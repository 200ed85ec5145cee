#include "frontends/web/screen_text.h"

#include "util/cp437.h"

namespace jk {

std::string screenText(const Frame& frame) {
  std::string text;
  if (!frame.caption.empty()) text += frame.caption + "\n";
  for (int row = 1; row <= Screen::Rows; ++row) {
    std::string line;
    std::size_t kept = 0;  // the line's length up to its last non-blank
    for (int column = 1; column <= Screen::Columns; ++column) {
      const std::uint8_t c = frame.character(row, column).value_or(' ');
      // The shades, blocks and box lines read as nothing a reader could use: blanks. The
      // pointers and arrows (the menus' pointer) stay.
      const bool drawing = c == 0 || (c >= 0xB0 && c <= 0xDF);
      const char32_t u = drawing ? U' ' : cp437ToUnicode(c);
      appendUtf8(line, u);
      if (u != U' ' && u != 0xA0) kept = line.size();
    }
    line.resize(kept);
    text += line;
    if (row < Screen::Rows) text += '\n';
  }
  return text;
}

}  // namespace jk

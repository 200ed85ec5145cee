#include "frontends/web/screen_text.h"

#include <algorithm>

#include "util/cp437.h"

namespace jk {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isAlphanumeric(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The screens write the day numbers and some other numbers with the letter O for a zero ("1O",
// "3O", "181O"); a screen reader would spell them out. A word that begins with a digit and holds
// only digits and the letter O is read as the number it stands for.
void readNumbersAsNumbers(std::string& line) {
  for (std::size_t at = 0; at < line.size();) {
    std::size_t end = at;
    while (end < line.size() && isAlphanumeric(line[end])) ++end;
    if (end == at) {
      ++at;
      continue;
    }
    const bool number =
        isDigit(line[at]) && std::all_of(line.begin() + at, line.begin() + end,
                                         [](char c) { return isDigit(c) || c == 'O'; });
    if (number) std::replace(line.begin() + at, line.begin() + end, 'O', '0');
    at = end;
  }
}

}  // namespace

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
    readNumbersAsNumbers(line);
    text += line;
    if (row < Screen::Rows) text += '\n';
  }
  return text;
}

}  // namespace jk

/*
 * Turns screen cells and day numbers into strings that tests can compare.
 */
#include "support/screen_cells.h"

#include "platform/screen_image.h"

namespace jk::test {

std::string cells(const Screen& screen, int row, int column, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) {
    const auto c = cellCharacter(screen, row, column + i);
    out += c ? static_cast<char>(*c) : '?';
  }
  return out;
}

// 20 becomes "2O" and 7 stays "7".
std::string dayAsShown(int day) {
  std::string text = std::to_string(day);
  for (char& c : text) c = c == '0' ? 'O' : c;
  return text;
}

}  // namespace jk::test

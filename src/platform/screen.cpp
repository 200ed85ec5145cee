/*
 * Keeps a character grid for the text mode and a pixel picture for the graphics mode behind one
 * shared cursor. Text passes through writeChar to putCell, which stores the byte or draws its
 * glyph according to the mode. Changes raise version_, so that a host can tell a new picture from
 * an old one by comparing numbers.
 */
#include "platform/screen.h"

#include "platform/font.h"
#include "util/number_text.h"

namespace jk {

Screen::Screen() {
  text_.fill(' ');
}

void Screen::clearToMode(ScreenMode mode) {
  clear();
  setMode(mode);
  clear();
}

void Screen::setMode(ScreenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  clear();
  // Called last, so the observer finds the new mode in force and the screen already blank.
  if (observer_) observer_(mode);
}

void Screen::clear() {
  text_.fill(' ');
  graphics_.clear();
  caption_.clear();
  row_ = 1;
  column_ = 1;
  ++version_;
}

void Screen::locate(int row, int column) {
  row_ = row < 1 ? 1 : (row > Rows ? Rows : row);
  column_ = column < 1 ? 1 : (column > Columns ? Columns : column);
  ++version_;
}

void Screen::putCell(int row, int column, std::uint8_t c) {
  if (row < 1 || row > Rows || column < 1 || column > Columns) return;
  if (mode_ == ScreenMode::Text) {
    auto& cell = text_[index(row, column)];
    if (cell != c) {
      cell = c;
      ++version_;
    }
    return;
  }
  const int x0 = 8 * (column - 1);
  const int y0 = 8 * (row - 1);
  drawGlyph(pcFont()[c], [&](int x, int y, bool lit) { graphics_.plot(x0 + x, y0 + y, lit); });
}

void Screen::writeChar(std::uint8_t c) {
  if (c == 13) {
    newLine();
    return;
  }
  if (column_ > Columns) newLine();  // the wrap is taken only when the next character comes
  putCell(row_, column_, c);
  // After column 80 this leaves 81, so a full bottom row does not scroll until another character
  // comes.
  ++column_;
  ++version_;
}

void Screen::writeText(std::string_view text) {
  for (char c : text) writeChar(static_cast<std::uint8_t>(c));
}

void Screen::newLine() {
  column_ = 1;
  if (row_ == Rows) {
    scrollUp();
  } else {
    ++row_;
  }
  ++version_;
}

void Screen::moveToColumn(int n) {
  if (column_ > n) newLine();
  while (column_ < n) writeChar(' ');
}

void Screen::writeNumber(double value) {
  writeText(numberText(value));
  writeChar(' ');
}

void Screen::scrollUp() {
  if (mode_ == ScreenMode::Text) {
    for (int i = 0; i < (Rows - 1) * Columns; ++i) text_[i] = text_[i + Columns];
    for (int i = (Rows - 1) * Columns; i < Rows * Columns; ++i) text_[i] = ' ';
    return;
  }
  // Going down from the top, each pixel row is read from 8 rows below before that row is
  // overwritten; rows 192 to 199 become blank.
  for (int y = 0; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      graphics_.plot(x, y, y + 8 < GraphicsScreen::Height ? graphics_.pixel(x, y + 8) : 0);
    }
  }
}

}  // namespace jk

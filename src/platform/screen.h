#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/graphics_screen.h"

namespace jk {

enum class ScreenMode { Text, Graphics };

// The display: the 80 x 25 text mode or the 640 x 200 graphics mode with the same grid of
// 8 x 8 text cells over it, and the text cursor shared by both. Rows and columns count from 1.
class Screen {
 public:
  static constexpr int Rows = 25;
  static constexpr int Columns = 80;

  Screen();

  ScreenMode mode() const { return mode_; }
  // Switching the mode clears the screen; switching to the mode in force changes nothing.
  void setMode(ScreenMode mode);
  void setModeObserver(std::function<void(ScreenMode)> observer) {
    observer_ = std::move(observer);
  }

  void clear();
  // Clears, changes to the mode and clears again: how the program changes from one mode to the
  // other.
  void clearToMode(ScreenMode mode);
  void locate(int row, int column);
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_ > Columns ? Columns : column_; }
  void showCursor(bool visible) {
    if (visible != cursorVisible_) ++version_;
    cursorVisible_ = visible;
  }
  bool cursorVisible() const { return cursorVisible_; }
  // A line is being typed at the cursor. The window and the terminal then show their own cursor
  // there in either mode, beside the screen's pixels, never in them.
  void setTypingLine(bool typing) {
    if (typing != typingLine_) ++version_;
    typingLine_ = typing;
  }
  bool typingLine() const { return typingLine_; }

  // Writes at the cursor, which moves on behind the text and wraps at the end of a row;
  // character 13 starts a new line.
  void writeText(std::string_view text);
  void writeChar(std::uint8_t c);
  void newLine();
  // Writes blanks up to column n (on the next line when the cursor already stands past it).
  void moveToColumn(int n);
  // A number in the standard form: sign or blank, digits, one trailing blank.
  void writeNumber(double value);

  // Places one character in a cell without moving the cursor.
  void putCell(int row, int column, std::uint8_t c);

  // The character stored in a text-mode cell.
  std::uint8_t textCell(int row, int column) const { return text_[index(row, column)]; }
  GraphicsScreen& graphics() { return graphics_; }
  const GraphicsScreen& graphics() const { return graphics_; }

  // What the screen's drawn pictures say in words (the month page's title, its picture's name),
  // for a host that reads the screen out; clear() takes it away.
  void setCaption(std::string caption) {
    caption_ = std::move(caption);
    ++version_;
  }
  const std::string& caption() const { return caption_; }

  // Changes whenever anything visible changed.
  std::uint64_t version() const { return version_ + graphics_.version(); }

 private:
  static int index(int row, int column) { return (row - 1) * Columns + (column - 1); }
  void scrollUp();

  ScreenMode mode_ = ScreenMode::Text;
  std::array<std::uint8_t, Rows * Columns> text_{};
  GraphicsScreen graphics_;
  int row_ = 1;
  int column_ = 1;
  bool cursorVisible_ = true;
  bool typingLine_ = false;
  std::string caption_;
  std::uint64_t version_ = 0;
  std::function<void(ScreenMode)> observer_;
};

}  // namespace jk

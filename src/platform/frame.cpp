/*
 * Takes a copy of the screen's state at one moment, so that a display can draw from the Frame
 * alone.
 */
#include "platform/frame.h"

namespace jk {

Frame makeFrame(const Screen& screen) {
  Frame frame;
  frame.version = screen.version();
  frame.mode = screen.mode();
  frame.pixels = renderScreen(screen);
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      // Cells count from 1 but the array from 0: row 2, column 1 lands at index Screen::Columns. A
      // cell without a recognisable character becomes NoCharacter.
      const auto c = cellCharacter(screen, row, column);
      frame.characters[static_cast<std::size_t>((row - 1) * Screen::Columns + (column - 1))] =
          c ? static_cast<std::int16_t>(*c) : Frame::NoCharacter;
    }
  }
  frame.cursorRow = screen.cursorRow();
  frame.cursorColumn = screen.cursorColumn();
  frame.cursorVisible = screen.cursorVisible();
  frame.typingLine = screen.typingLine();
  frame.caption = screen.caption();
  return frame;
}

}  // namespace jk

/*
 * Shows the program's screen in a terminal through curses and reads its keys, resizes and closing
 * signals. Input comes in through pumpEvents, which waits and then lets readKeys empty the key
 * queue. Output goes through show, which compares the new screen with cells_, pixels_ and mode_
 * from the last one and draws just the cells that differ. Setting fresh_ makes the next show draw
 * them all.
 */
#include "hosts/terminal/terminal_host.h"

#include <curses.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

#include "hosts/interactive/host_cursor.h"
#include "hosts/terminal/terminal_cells.h"
#include "hosts/terminal/terminal_key_map.h"

namespace jk {

namespace {

bool cellPixelsEqual(const ScreenPixels& a, const ScreenPixels& b, int row, int column) {
  for (int y = 0; y < 8; ++y) {
    const std::size_t at = (8 * (row - 1) + y) * GraphicsScreen::Width + 8 * (column - 1);
    if (std::memcmp(&a[at], &b[at], 8) != 0) return false;
  }
  return true;
}

// The eight pixel rows of one text row are as they were.
bool rowPixelsEqual(const ScreenPixels& a, const ScreenPixels& b, int row) {
  const std::size_t at = 8 * (row - 1) * GraphicsScreen::Width;
  return std::memcmp(&a[at], &b[at], 8 * GraphicsScreen::Width) == 0;
}

void showTooSmall() {
  erase();
  mvaddstr(0, 0, "Please make the terminal at least 80 x 25.");
  refresh();
}

}  // namespace

TerminalHost::TerminalHost(std::unique_ptr<PrinterDevice> printer,
                           std::unique_ptr<ScreenDumper> dumper, MessageLog& log)
    : InteractiveHost(std::move(printer), std::move(dumper), log), log_(log) {
  // Messages written while the terminal shows the program would land in its picture.
  if (isatty(STDERR_FILENO)) log_.setHeld(true);
}

TerminalHost::~TerminalHost() {
  erase();
  refresh();
}  // the session gives the terminal back, then the messages held meanwhile are written

void TerminalHost::beep() {
  ::beep();
}

void TerminalHost::pumpEvents(int timeoutMs) {
  // Waiting on both descriptors lets a signal end the wait as promptly as a key does.
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
  ::poll(fds, 2, timeoutMs);
  if (signals_.arrived()) requestCloseBySignal();
  // The terminal itself has gone away, so no more keys can come and the program is asked to close.
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) requestClose();
  // Called even when the wait timed out, because curses reports a resize as a key without any
  // input on the descriptor.
  readKeys();
}

void TerminalHost::readKeys() {
  wint_t key = 0;
  for (int status = get_wch(&key); status != ERR; status = get_wch(&key)) {
    // The status must be checked too: an ordinary character could have the same number as
    // KEY_RESIZE.
    if (status == KEY_CODE_YES && key == KEY_RESIZE) {
      resized();
      continue;
    }
    const KeyPress press = mapTerminalKey(status, key);
    if (press.action == KeyPress::Action::Key) queueKey(press.key);
    if (press.action == KeyPress::Action::Dump) dumpScreen();
  }
}

void TerminalHost::resized() {
  // Set before the size check, so that it stays set while the terminal is too small and the first
  // show after it has grown draws everything.
  fresh_ = true;
  if (!session_.bigEnough()) {
    showTooSmall();
    return;
  }
  clearok(stdscr, TRUE);
  erase();
  if (currentScreen()) show(*currentScreen());
}

void TerminalHost::show(const Screen& screen) {
  if (!session_.bigEnough()) return;
  const bool graphics = screen.mode() == ScreenMode::Graphics;
  const ScreenPixels pixels = graphics ? renderScreen(screen) : ScreenPixels{};
  // After a change of mode or a resize, what was kept says nothing reliable about the terminal, so
  // no cell may be skipped.
  const bool sameMode = !fresh_ && screen.mode() == mode_;
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (graphics && sameMode && rowPixelsEqual(pixels, pixels_, row)) continue;
    for (int column = 1; column <= Screen::Columns; ++column) {
      // Rows and columns count from 1, so row 2, column 1 is cell 80.
      char32_t& shown = cells_[(row - 1) * Screen::Columns + (column - 1)];
      if (graphics && sameMode && cellPixelsEqual(pixels, pixels_, row, column)) {
        continue;  // matching a glyph is the costly part: only for cells that changed
      }
      const char32_t c = terminalCell(screen, pixels, row, column);
      // Changed pixels can still give the same character, for instance when another pixel lights
      // in a braille dot already raised; such a cell is not drawn again.
      if (c != shown || !sameMode) drawCell(row, column, c);
      shown = c;
    }
  }
  pixels_ = pixels;
  mode_ = screen.mode();
  fresh_ = false;
  // Drawing the message moves the curses cursor, so the cursor is placed after it and before the
  // refresh.
  drawMessageLine();
  placeCursor(screen);
  refresh();
}

void TerminalHost::showMessage(const std::string&) {
  if (!session_.bigEnough()) return;
  int row = 0;
  int column = 0;
  // The cursor's place is kept and restored, as drawing the message line would leave it there.
  getyx(stdscr, row, column);
  drawMessageLine();
  move(row, column);
  refresh();
}

// The line under the 80 x 25 picture, where there is one.
void TerminalHost::drawMessageLine() {
  // With exactly 25 lines the picture fills the terminal and the message is not drawn.
  if (LINES <= Screen::Rows) return;
  move(Screen::Rows, 0);
  clrtoeol();
  addnstr(shownMessage().c_str(), COLS - 1);
}

void TerminalHost::drawCell(int row, int column, char32_t c) {
  const wchar_t text[2] = {static_cast<wchar_t>(c), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, A_NORMAL, 0, nullptr);
  mvadd_wch(row - 1, column - 1, &cell);
}

void TerminalHost::placeCursor(const Screen& screen) {
  curs_set(hostCursorShown(screen) ? 1 : 0);
  move(screen.cursorRow() - 1, screen.cursorColumn() - 1);
}

}  // namespace jk

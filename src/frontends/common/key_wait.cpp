/*
 * Decides how long a host may sleep when the program asks for a key that is not there. Each kind
 * of wait, a read or a tick, compares the screen with the look kept at the last wait of that kind,
 * then keeps the new one. Handing out a key flags both marks, so that the next comparison of each
 * fails.
 */
#include "frontends/common/key_wait.h"

#include <utility>

namespace jk {

namespace {

std::size_t cellIndex(int row, int column) {
  return static_cast<std::size_t>((row - 1) * Screen::Columns + (column - 1));
}

}  // namespace

void ScreenLook::take(const Screen& screen) {
  mode = screen.mode();
  cursorRow = screen.cursorRow();
  cursorColumn = screen.cursorColumn();
  cursorVisible = screen.cursorVisible();
  typingLine = screen.typingLine();
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      text[cellIndex(row, column)] = screen.textCell(row, column);
    }
  }
  pixels = screen.graphics().pixels();
}

bool ScreenLook::same(const Screen& screen) const {
  if (mode != screen.mode() || cursorRow != screen.cursorRow() ||
      cursorColumn != screen.cursorColumn() || cursorVisible != screen.cursorVisible() ||
      typingLine != screen.typingLine()) {
    return false;
  }
  for (int row = 1; row <= Screen::Rows; ++row) {
    for (int column = 1; column <= Screen::Columns; ++column) {
      if (text[cellIndex(row, column)] != screen.textCell(row, column)) return false;
    }
  }
  return pixels == screen.graphics().pixels();
}

std::optional<Key> KeyWait::take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  read_.keyTaken = tick_.keyTaken = true;
  return key;
}

bool KeyWait::unchangedSince(Mark& mark, const Screen* screen) {
  const bool wasSet = mark.set;
  const bool keyTaken = mark.keyTaken;
  mark.keyTaken = false;
  if (!screen) {
    mark.set = false;
    return false;
  }
  const bool same = wasSet && mark.look.same(*screen);
  // The look is renewed even when a key was taken, so that the next pass can already count as
  // unchanged.
  if (!same) mark.look.take(*screen);
  mark.set = true;
  return same && !keyTaken;
}

int KeyWait::readFoundNothing(const Screen* screen) {
  // Only a read that directly follows another can sleep: the first read of all finds None here and
  // returns 0, as after a tick.
  const Wait before = std::exchange(last_, Wait::Read);
  readSinceTick_ = true;
  if (before != Wait::Read) {
    // The tick waits pace this loop; the read need not wait as well.
    unchangedSince(read_, screen);
    return 0;
  }
  return unchangedSince(read_, screen) ? Forever : IdleMilliseconds;
}

bool KeyWait::tickAtRest(const Screen* screen) {
  last_ = Wait::Tick;
  // Only a loop that reads between its ticks waits for a key; a pause is waited out.
  const bool looped = std::exchange(readSinceTick_, false);
  // The comparison stands first because it also renews the mark, which must happen for a plain
  // pause too.
  return unchangedSince(tick_, screen) && looped;
}

}  // namespace jk

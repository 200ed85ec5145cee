#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/graphics_screen.h"
#include "platform/key.h"
#include "platform/screen.h"

namespace jk {

// What a screen looks like at one moment, to tell whether a loop's pass changed anything.
struct ScreenLook {
  ScreenMode mode = ScreenMode::Text;
  int cursorRow = 0;
  int cursorColumn = 0;
  bool cursorVisible = false;
  bool typingLine = false;
  std::array<std::uint8_t, Screen::Rows * Screen::Columns> text{};
  std::array<std::uint8_t, GraphicsScreen::Width * GraphicsScreen::Height> pixels{};

  // Both copy and compare in place: the look is too large for a small stack.
  void take(const Screen& screen);
  bool same(const Screen& screen) const;
};

// The keys typed ahead, in order, and how long a host may sleep when the program asks for one
// that is not there, so that the program sleeps at rest and never pins a processor.
//
// The program waits for keys in loops: read a key without waiting, perhaps draw, perhaps wait a
// clock tick, again. A pass that took no key and left the screen as the pass before left it will
// be followed by the same pass again, until a key comes: the host may then sleep until its input
// (a key, a signal, a resize, the display) or a timer of its own wakes it. Pauses of several
// ticks with no read between them are waited out tick by tick. A loop that counted its passes to
// time something would have to change the screen or stop reading keys between its ticks.
class KeyWait {
 public:
  // Sleep until input comes.
  static constexpr int Forever = -1;
  // How long a read that finds no key waits, in a loop that reads with no tick wait between
  // and is not at rest: well under one clock tick, to keep the processor idle.
  static constexpr int IdleMilliseconds = 8;

  void push(Key key) { keys_.push_back(key); }
  bool empty() const { return keys_.empty(); }
  // The next key typed ahead, or nothing.
  std::optional<Key> take();
  void clear() { keys_.clear(); }

  // A read found no key (and the host has taken in what input was there): how long it may wait
  // for input now, in milliseconds, or Forever.
  int readFoundNothing(const Screen* screen);
  // The program waits for the next clock tick: true when it is at rest and the host may sleep
  // until input comes, before waiting out the tick.
  bool tickAtRest(const Screen* screen);

 private:
  enum class Wait { None, Read, Tick };
  struct Mark {
    bool set = false;
    bool keyTaken = false;  // a key was handed to the program since
    ScreenLook look;
  };
  // True when the screen looks as at `mark`, no key was taken since, and `mark` is renewed.
  static bool unchangedSince(Mark& mark, const Screen* screen);

  std::deque<Key> keys_;
  Wait last_ = Wait::None;
  bool readSinceTick_ = false;
  Mark read_;  // at the last read that found nothing
  Mark tick_;  // at the last tick wait
};

}  // namespace jk

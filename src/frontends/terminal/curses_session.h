#pragma once
#include <stdexcept>
#include <string>

namespace jk {

// The terminal in the program's hands: keys read one by one without echo, the keypad's keys
// decoded, no cursor. The destructor gives the terminal back as it was.
class CursesSession {
 public:
  static constexpr int NeededRows = 25;
  static constexpr int NeededColumns = 80;

  // Throws std::runtime_error when there is no usable terminal.
  CursesSession();
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  // The terminal has room for the 80 x 25 screen.
  bool bigEnough() const;
  // What the terminal shows while it is too small.
  std::string sizeNotice() const;
  // Asks the terminal to grow to 80 x 25 at least.
  void askToGrow() const;
  // The locale lets the terminal show UTF-8 (braille, box lines, accented letters).
  bool utf8() const { return utf8_; }

 private:
  bool utf8_ = true;
};

}  // namespace jk

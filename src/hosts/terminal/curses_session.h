#pragma once
#include <stdexcept>

namespace jk {

// The terminal in the program's hands: keys read one by one without echo, the keypad's keys
// decoded, no cursor. The destructor gives the terminal back as it was.
class CursesSession {
 public:
  static constexpr int NeededRows = 25;
  static constexpr int NeededColumns = 80;

  // Throws std::runtime_error when there is no usable terminal or it is smaller than 80 x 25.
  CursesSession();
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  bool bigEnough() const;
};

}  // namespace jk

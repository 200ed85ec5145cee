#pragma once
#include <csignal>

namespace jk {

// Hang-up, termination and interrupt, taken as events rather than as deaths: while this object
// lives they are blocked and can be read from fd(), so that the program can end as it does on
// QUIT PROGRAM, saving what it must, and give the terminal or the window back. Made before any
// thread starts (the window's libraries start some), so that every thread keeps them blocked.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  int fd() const { return fd_; }
  // True when one of the signals has arrived (reads it).
  bool arrived();
  // The last one that arrived() read (0 before any).
  int signal() const { return signal_; }

 private:
  sigset_t previous_{};
  int fd_ = -1;
  int signal_ = 0;
};

}  // namespace jk

#pragma once
#include <csignal>

namespace jk {

// The signals that would end the program, held back from this thread while a file is half
// written, so that the write can be undone before one of them ends it. When this object ends,
// a signal that came meanwhile takes its course. Signals that were already held back (the
// window and the terminal read theirs as events) stay as they were.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

  // Whether one has come that will end the program once it is let through.
  bool arrived() const;

 private:
  sigset_t held_{};
  sigset_t previous_{};
};

}  // namespace jk

#pragma once
#include <chrono>

#include "platform/printer_device.h"

namespace jk {

// How a printer destination is waited for: in short slices of real (monotonic) time, the host's
// hook run after each so that it goes on handling its events, and a failure ("printer not
// responding") once the destination has taken no data and given no answer for the limit. Time
// is the machine's, whatever clock the host shows the program: a scripted run waits as long.
class DestinationWait {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds NoAnswerLimit{30'000};

  explicit DestinationWait(const PrinterWaitHook& hook,
                           std::chrono::milliseconds limit = NoAnswerLimit);

  // The destination took data or answered: the limit counts again from now.
  void progressed() { last_ = Clock::now(); }
  // Waits one slice, or less once `fd` is ready for `events` (no descriptor: fd < 0), then runs
  // the hook. Throws PlatformFailure when the limit has passed since the last progress.
  void waitOn(int fd, short events);

 private:
  const PrinterWaitHook& hook_;
  std::chrono::milliseconds limit_;
  Clock::time_point last_;
};

}  // namespace jk

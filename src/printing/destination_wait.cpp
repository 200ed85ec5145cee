#include "printing/destination_wait.h"

#include <poll.h>

#include <algorithm>

#include "platform/failure.h"

namespace jk {

namespace {

// Short enough that a close or a signal is acted on at once, long enough to leave the processor
// idle.
constexpr std::chrono::milliseconds Slice{20};

}  // namespace

DestinationWait::DestinationWait(const PrinterWaitHook& hook, std::chrono::milliseconds limit)
    : hook_(hook), limit_(limit), last_(Clock::now()) {}

void DestinationWait::waitOn(int fd, short events) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(last_ + limit_ - Clock::now());
  if (left.count() <= 0) throw PlatformFailure("printer not responding");
  pollfd watched{fd, events, 0};
  ::poll(fd >= 0 ? &watched : nullptr, fd >= 0 ? 1 : 0,
         static_cast<int>(std::min(left, Slice).count()));
  if (hook_) hook_();
}

}  // namespace jk

/*
 * Turns the time elapsed on the steady clock into tick counts and waits, computed afresh from the
 * start on each call, so rounding errors do not add up.
 */
#include "frontends/common/real_clock.h"

#include "platform/host.h"
#include "util/whole_numbers.h"

namespace jk {

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

std::int64_t RealClock::ticks() const {
  return static_cast<std::int64_t>(wholeBelow(secondsSince(start_) * TicksPerSecond));
}

int RealClock::millisecondsToNextTick() const {
  const double now = secondsSince(start_);
  const double next = (wholeBelow(now * TicksPerSecond) + 1) / TicksPerSecond;
  // Rounded up so that a wait does not end just short of the tick; a tick lasts about 54.9 ms.
  return std::max(1, static_cast<int>(wholeAbove((next - now) * 1000)));
}

int RealClock::millisecondsToTick(std::int64_t tick) const {
  const double now = secondsSince(start_);
  const double at = static_cast<double>(tick) / TicksPerSecond;
  // A tick already past gives a negative difference, which becomes 1.
  return std::max(1, static_cast<int>(wholeAbove((at - now) * 1000)));
}

}  // namespace jk

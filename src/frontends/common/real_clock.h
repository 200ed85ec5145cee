#pragma once
#include <chrono>
#include <cstdint>

namespace jk {

// The program's clock on a real machine: 18.2065 ticks a second since the start.
class RealClock {
 public:
  std::int64_t ticks() const;
  // Whole milliseconds until the tick count next changes (at least 1).
  int millisecondsToNextTick() const;
  // Whole milliseconds until the tick count reaches `tick` (at least 1).
  int millisecondsToTick(std::int64_t tick) const;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace jk

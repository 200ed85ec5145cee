#pragma once
#include <chrono>
#include <cstdint>

#include "frontends/common/clock.h"

namespace jk {

// The program's clock on a real machine: 18.2065 ticks a second since the start.
class RealClock : public Clock {
 public:
  std::int64_t ticks() const override;
  int millisecondsToNextTick() const override;
  int millisecondsToTick(std::int64_t tick) const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace jk

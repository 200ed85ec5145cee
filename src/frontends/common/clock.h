#pragma once
#include <cstdint>

namespace jk {

// The program's clock as an interactive host reads it: 18.2065 ticks a second since the start.
// The real one runs on the machine's steady clock (RealClock); a test gives one it moves itself.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t ticks() const = 0;
  // Whole milliseconds until the tick count next changes (at least 1).
  virtual int millisecondsToNextTick() const = 0;
  // Whole milliseconds until the tick count reaches `tick` (at least 1).
  virtual int millisecondsToTick(std::int64_t tick) const = 0;
};

}  // namespace jk

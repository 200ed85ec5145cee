/*
 * Joins the host to the screen, showing the screen before each key poll and each tick waited.
 */
#include "platform/platform.h"
#include "util/whole_numbers.h"

namespace jk {

Platform::Platform(Host& host, FileStore& files) : host_(host), printer_(host), files_(files) {
  // The observer holds this object's address, so the platform must stay where it was built.
  screen_.setModeObserver([this](ScreenMode mode) { host_.modeChanged(mode); });
}

Key Platform::readKey() {
  host_.present(screen_);
  return host_.pollKey().value_or(Key::none());
}

Key Platform::waitKey() {
  for (;;) {
    const Key key = readKey();
    if (!key.isNone()) return key;
  }
}

// Half a second is 9.1 ticks, hence 9.
int pauseTicks(double seconds) {
  return static_cast<int>(nearestWhole(seconds * TicksPerSecond));
}

void Platform::pause(double seconds) {
  const int ticks = pauseTicks(seconds);
  for (int i = 0; i < ticks; ++i) {
    host_.present(screen_);
    host_.waitForNextTick();
  }
}

}  // namespace jk

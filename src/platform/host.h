#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/printer_device.h"
#include "platform/screen.h"

namespace jk {

// The narrow interface between the program and the machine it runs on. Each front end (the
// window, the terminal, the web page, the scripted headless run) implements it; the program
// never sees more.
class Host {
 public:
  virtual ~Host() = default;

  // Shows the screen if it changed since the last call. Called before every key read and pause.
  virtual void present(const Screen& screen) = 0;
  // The next key typed ahead, or nothing. When nothing is waiting it may idle briefly (well
  // under one clock tick) so that polling loops do not pin a processor.
  virtual std::optional<Key> pollKey() = 0;
  // The clock: ticks since the start, 18.2065 a second.
  virtual std::int64_t ticks() = 0;
  // Returns once the tick count has changed.
  virtual void waitForNextTick() = 0;
  // An 800 Hz tone of 0.247 s that sounds while the program goes on; beeps queue.
  virtual void beep() = 0;
  virtual PrinterDevice& printer() = 0;
  // The display mode really changed.
  virtual void modeChanged(ScreenMode) {}
  // The program is about to end normally or after the error screen; the screen as it stands last.
  virtual void ending(const Screen&) {}
  // One line for the user about what just happened off the screen: why a printer or a file
  // failed, where a job or a screen dump went. The host shows it where the user looks, at once
  // (standard error, the window's title, a line under the terminal's picture); the program's
  // screens stay as they are.
  virtual void report(const std::string&) {}
};

inline constexpr double TicksPerSecond = 18.2065;

}  // namespace jk

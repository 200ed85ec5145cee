#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "platform/picture_printer.h"
#include "platform/screen.h"

namespace jk {

// What a printer device calls, again and again, while it waits on its destination (a spooler that
// has not ended, a device or pipe that takes no data): the host handles its events meanwhile, and
// a close or a signal ends the program from here (HostClosed) as it would anywhere else.
using PrinterWaitHook = std::function<void()>;

// Where printed bytes go. write() and endJob() throw PlatformFailure when the destination cannot
// take them; a destination that only takes whole jobs reports its failure at endJob().
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual void write(std::string_view bytes) = 0;
  virtual void endJob() = 0;
  // Given by the host that owns the device; a device that never waits ignores it.
  virtual void setWaitHook(PrinterWaitHook) {}

  // The abilities a destination may have besides a job's bytes, each by name; none by default.
  // Printing the screen dump as a page (PDF and spooler destinations).
  virtual PicturePrinter* pictures() { return nullptr; }
};

// The narrow interface between the program and the machine it runs on. Each front end (the
// window, the terminal, the scripted headless run) implements it; the program never sees more.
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

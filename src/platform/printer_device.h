#pragma once
#include <functional>
#include <string_view>

#include "platform/picture_printer.h"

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

}  // namespace jk

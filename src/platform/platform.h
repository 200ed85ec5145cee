#pragma once
#include <string>
#include <string_view>

#include "platform/file_store.h"
#include "platform/host.h"
#include "platform/key.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace jk {

// Everything the program asks of its machine: the screen and its text services, the keyboard,
// the clock, the beep, the printer and the files. One object for the whole run.
class Platform {
 public:
  // The files stay the caller's and must outlive the platform.
  Platform(Host& host, FileStore& files);

  Screen& screen() { return screen_; }
  GraphicsScreen& graphics() { return screen_.graphics(); }
  // The printer and the files can keep the program waiting (a printer that is not ready, a slow
  // disk): whatever has been drawn is shown before either is used.
  Printer& printer() {
    host_.present(screen_);
    return printer_;
  }
  FileStore& files() {
    host_.present(screen_);
    return files_;
  }
  Host& host() { return host_; }

  // Reads one key without waiting: nothing, a character, or an extended key.
  Key readKey();
  // Waits for one key and returns it whole (an extended key's code never reaches a later read).
  Key waitKey();
  // Waits s seconds counted in whole clock ticks, rounded to the nearest (0.05 s is one tick,
  // 0.02 s none).
  void pause(double seconds);
  void beep() { host_.beep(); }
  // Tells the user what just happened off the screen (see Host::report).
  void report(const std::string& message) { host_.report(message); }

 private:
  Host& host_;
  Screen screen_;
  Printer printer_;
  FileStore& files_;
};

// Whole clock ticks in a pause of s seconds.
int pauseTicks(double seconds);

}  // namespace jk

/*
 * Renders the screen once for both the file and the printed page, and writes the file first, so
 * that a failed save also skips the printing.
 */
#include "frontends/common/screen_dump.h"

#include "platform/failure.h"
#include "platform/screen_image.h"
#include "system/new_file.h"

namespace jk {

void ScreenDumper::dump(const Screen& screen, bool mayPrint) {
  const ScreenPixels pixels = renderScreen(screen);
  try {
    const auto path =
        writeNewFile(folder_, ScreenDumpStem, ".png", encodePng(monitorPicture(pixels)));
    if (printer_ && !mayPrint) {
      log_.report("screen saved as " + path.string() + "; not printed, the printer is busy");
      return;
    }
    log_.report("screen saved as " + path.string());
    // A PlatformFailure thrown here is reported after the message that the file was saved.
    if (printer_) printer_->printPicture(pixels, screen.mode());
  } catch (const PlatformFailure& failure) {
    log_.report(std::string("screen dump failed: ") + failure.what());
  }
}

}  // namespace jk

#pragma once
#include "platform/screen.h"
#include "platform/screen_image.h"

namespace jk {

// What a screen dump's files are called in every front end, numbered from 001
// (jkcal-screen-001.png, and jkcal-screen-001.pdf for its printed page).
inline constexpr const char* ScreenDumpStem = "jkcal-screen";

// A printer's ability to print a picture of the screen as a page of its own (the screen dump):
// a graphics screen on a landscape page, a text screen on an upright one. A printer names it
// through PrinterDevice::pictures().
class PicturePrinter {
 public:
  virtual ~PicturePrinter() = default;
  // Throws PlatformFailure when the page cannot be printed.
  virtual void printPicture(const ScreenPixels& pixels, ScreenMode mode) = 0;
};

}  // namespace jk

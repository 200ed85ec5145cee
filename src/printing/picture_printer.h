#pragma once
#include "platform/screen.h"
#include "platform/screen_image.h"

namespace jk {

// A destination that can print a picture of the screen as a page of its own (the screen dump):
// a graphics screen on a landscape page, a text screen on an upright one.
class PicturePrinter {
 public:
  virtual ~PicturePrinter() = default;
  // Throws PlatformFailure when the page cannot be printed.
  virtual void printPicture(const ScreenPixels& pixels, ScreenMode mode) = 0;
};

}  // namespace jk

#pragma once
#include "platform/screen_image.h"

namespace jk {

// A destination that can print a picture of the screen as a page of its own (the screen dump).
class PicturePrinter {
 public:
  virtual ~PicturePrinter() = default;
  // Throws PlatformFailure when the page cannot be printed.
  virtual void printPicture(const ScreenPixels& pixels) = 0;
};

}  // namespace jk

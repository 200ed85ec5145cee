#pragma once
#include <string>

#include "platform/screen_image.h"
#include "printing/layout/page_layout.h"

namespace jk {

// One page holding the screen as a screen dump prints it, written directly: the 640 x 200 pixels
// as one image of one bit a pixel, lit pixels in black ink, each a sharp block, filling the
// layout's box. A picture page has no text, so it needs none of a PDF library's font machinery.
// Returns the PDF's bytes; throws PlatformFailure when zlib is missing.
std::string picturePdf(const ScreenPixels& pixels, const PageLayout& layout);

}  // namespace jk

#pragma once
#include <string>
#include <vector>

#include "hosts/printing/line_paginator.h"
#include "platform/screen_image.h"

namespace jk {

// US Letter in points.
inline constexpr double PaperWidth = 612;
inline constexpr double PaperHeight = 792;
// Where a line printer's type stands on the sheet, in points: 10 characters an inch, 6 lines an
// inch, from the top of the sheet, a quarter inch in from the left.
inline constexpr double PrintCharacterWidth = 72.0 / 10;
inline constexpr double PrintLineHeight = 72.0 / 6;
inline constexpr double PrintLeftMargin = 18;
inline constexpr double PrintTopMargin = 0;

// The pages as a line printer prints them: 10 characters an inch, 6 lines an inch, from the top
// of the sheet, a quarter inch in from the left. Returns the PDF's bytes.
std::string textPdf(const std::vector<PrintedPage>& pages);

// One page with the screen as a screen dump prints it: lit pixels in black ink, the picture at the
// 4:3 shape of the monitor, as wide as the paper within its margins.
std::string screenPdf(const ScreenPixels& pixels);

}  // namespace jk

#pragma once
#include <span>
#include <string>

#include "system/png_writer.h"

namespace jk {

// The program's icon, a small calendar page: a dark title band with two binder rings, and a
// grid of days with one day marked, in ink on white paper, on a transparent ground. Drawn at 16
// and 32 pixels; other sizes are those drawings with each pixel a sharp square.
GreyAlphaImage appIcon(int size);

// The 32 pixel drawing as a scalable picture (SVG), its pixels kept square.
std::string appIconSvg();

// The sizes the icon is installed at.
std::span<const int> appIconSizes();

}  // namespace jk

#pragma once
#include <span>

#include "system/png_writer.h"

namespace jk {

// The program's icon, a small calendar page drawn white on black as the screen draws: a solid
// title band with two binder rings, and a grid of days with one day marked. Drawn at 16 and 32
// pixels; other sizes are those drawings with each pixel a sharp square.
GreyImage appIcon(int size);

// The sizes the icon is installed at.
std::span<const int> appIconSizes();

}  // namespace jk

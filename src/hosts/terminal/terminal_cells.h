#pragma once
#include "platform/screen.h"
#include "platform/screen_image.h"

namespace jk {

// The braille pattern for a graphics cell: each of its 2 x 4 dots stands for a block of 4 x 2
// pixels and is raised when any of them is lit.
char32_t brailleCell(const ScreenPixels& pixels, int row, int column);

// What one terminal cell shows for a screen cell: in the text mode its character; in the graphics
// mode the character written there when the cell's pixels are exactly a glyph, otherwise its
// pixels in braille.
char32_t terminalCell(const Screen& screen, const ScreenPixels& pixels, int row, int column);

}  // namespace jk

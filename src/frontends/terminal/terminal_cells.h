#pragma once
#include "platform/frame.h"
#include "platform/screen.h"
#include "platform/screen_image.h"

namespace jk {

// The braille pattern for a graphics cell: each of its 2 x 4 dots stands for a block of 4 x 2
// pixels and is raised when any of them is lit.
char32_t brailleCell(const ScreenPixels& pixels, int row, int column);

// What one terminal cell shows for a screen cell: in the text mode its character; in the graphics
// mode the character written there when the cell's pixels are exactly a glyph, otherwise its
// pixels in braille.
char32_t terminalCell(const Frame& frame, int row, int column);

// How a cell shows on a terminal whose locale cannot show UTF-8: a plain ASCII character, or one
// of the terminal's own line-drawing pieces (which it draws in any locale).
struct NarrowCell {
  enum class Line {
    None,
    Horizontal,
    Vertical,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    TeeDown,   // the line goes on down from a horizontal one
    TeeUp,     // and up
    TeeRight,  // a vertical line with a branch to the right
    TeeLeft,
    Cross,
  };
  char ascii = ' ';  // when line is None
  Line line = Line::None;

  bool operator==(const NarrowCell&) const = default;
};

// The pointer as '>', box lines as line pieces, braille and blocks as ' ', '.', ':' or '#' by
// how much of the cell is lit, accented letters as their plain letter; '?' for anything else.
NarrowCell narrowCell(char32_t c);

}  // namespace jk

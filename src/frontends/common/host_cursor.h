#pragma once
#include "platform/frame.h"
#include "platform/screen.h"
#include "platform/screen_image.h"

namespace jk {

// Whether the window and the terminal show their cursor at the screen's cursor: in the text mode
// wherever the program leaves it visible; in the graphics mode only while a line is typed (the
// month page draws its own mark, and the other graphics screens show none). The cursor is the
// host's, drawn over what it shows; the screen's pixels, snapshots and dumps never have it.
bool hostCursorShown(const Frame& frame);
bool hostCursorShown(const Screen& screen);

// What the window shows: the frame's pixels with the host's cursor over them.
ScreenPixels windowPixels(const Frame& frame);
ScreenPixels windowPixels(const Screen& screen);

}  // namespace jk

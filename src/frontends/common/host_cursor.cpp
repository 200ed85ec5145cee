/*
 * Decides whether the host's cursor is due and marks it over the pixels; a live screen is made
 * into a frame first.
 */
#include "frontends/common/host_cursor.h"

namespace jk {

bool hostCursorShown(const Frame& frame) {
  return frame.mode == ScreenMode::Text ? frame.cursorVisible : frame.typingLine;
}

bool hostCursorShown(const Screen& screen) {
  return screen.mode() == ScreenMode::Text ? screen.cursorVisible() : screen.typingLine();
}

ScreenPixels windowPixels(const Frame& frame) {
  // A copy, so the mark stays out of the frame.
  ScreenPixels pixels = frame.pixels;
  if (hostCursorShown(frame)) markTextCursor(pixels, frame.cursorRow, frame.cursorColumn);
  return pixels;
}

ScreenPixels windowPixels(const Screen& screen) {
  return windowPixels(makeFrame(screen));
}

}  // namespace jk

/*
 * Renders the screen to pixels and marks the cursor on that copy; outside text mode the cursor
 * shows only while a line is typed.
 */
#include "hosts/interactive/host_cursor.h"

namespace jk {

bool hostCursorShown(const Screen& screen) {
  return screen.mode() == ScreenMode::Text ? screen.cursorVisible() : screen.typingLine();
}

ScreenPixels windowPixels(const Screen& screen) {
  ScreenPixels pixels =
      screen.mode() == ScreenMode::Graphics ? screen.graphics().pixels() : renderScreen(screen);
  if (hostCursorShown(screen)) markTextCursor(pixels, screen.cursorRow(), screen.cursorColumn());
  return pixels;
}

}  // namespace jk

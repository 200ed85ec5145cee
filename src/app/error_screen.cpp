/*
 * Shows the fixed error line on a cleared text screen, waits for input, then switches back to the
 * graphics mode.
 */
#include "app/error_screen.h"

#include "platform/line_input.h"

namespace jk {

void showErrorScreen(Platform& platform) {
  Screen& screen = platform.screen();
  screen.clear();
  platform.beep();
  screen.setMode(ScreenMode::Text);
  screen.clear();
  screen.locate(12, 30);
  screen.showCursor(false);
  inputText(platform, "ERROR...Enter for DOS ");
  screen.clearToMode(ScreenMode::Graphics);
}

}  // namespace jk

/*
 * Beeps either way, clearing the screen first when no month is current.
 */
#include "shell/menu_options.h"

namespace jk {

void runSelectGraphicsOption(Platform& platform, ProgramState& state) {
  if (state.currentMonthName.empty()) {
    platform.screen().clear();
    platform.beep();
    return;
  }
  platform.beep();
}

}  // namespace jk

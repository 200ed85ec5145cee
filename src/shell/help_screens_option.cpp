/*
 * Passes the menu choice straight on to the help screens.
 */
#include "shell/help_screens.h"
#include "shell/menu_options.h"

namespace jk {

void runHelpScreensOption(Platform& platform, ProgramState& state) {
  showHelpScreens(platform, state);
}

}  // namespace jk

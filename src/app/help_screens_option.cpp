/*
 * Shows the help pages for the menu, leaving the program state untouched.
 */
#include "app/help_screens.h"
#include "app/menu_options.h"

namespace jk {

void runHelpScreensOption(Platform& platform, ProgramState&) {
  showHelpScreens(platform);
}

}  // namespace jk

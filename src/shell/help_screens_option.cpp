#include "shell/menu_options.h"

namespace jk {

void runHelpScreensOption(Platform& platform, ProgramState&) { platform.beep(); }

}  // namespace jk

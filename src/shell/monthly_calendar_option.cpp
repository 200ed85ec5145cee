/*
 * Answers the menu choice with a beep, leaving the state unused.
 */
#include "shell/menu_options.h"

namespace jk {

void runMonthlyCalendarOption(Platform& platform, ProgramState&) { platform.beep(); }

}  // namespace jk

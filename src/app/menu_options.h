#pragma once
#include "platform/platform.h"
#include "platform/program_state.h"

namespace jk {

// What the main menu runs for each option; each returns when the option is done and the menu is
// to be drawn again. QUIT PROGRAM is the menu's own.
void runMonthlyCalendarOption(Platform& platform, ProgramState& state);
void runSelectGraphicsOption(Platform& platform, ProgramState& state);
void runHelpScreensOption(Platform& platform, ProgramState& state);
void runYearlyCalendarOption(Platform& platform, ProgramState& state);
void runEditDatabaseOption(Platform& platform, ProgramState& state);

}  // namespace jk

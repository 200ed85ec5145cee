#pragma once
#include "app/program_state.h"
#include "platform/platform.h"

namespace jk {

// What the main menu runs for each option; each returns when the option is done and the menu is
// to be drawn again. QUIT PROGRAM is the menu's own.
void runMonthlyCalendarOption(Platform& platform, ProgramState& state);
void runSelectGraphicsOption(Platform& platform, ProgramState& state);
void runHelpScreensOption(Platform& platform, ProgramState& state);
void runYearlyCalendarOption(Platform& platform, ProgramState& state);
void runEditDatabaseOption(Platform& platform, ProgramState& state);

// The month page over the picture just drawn, for the month set up, and the page editor; returns
// when the user has left the page.
void runMonthPage(Platform& platform, const ProgramState& state);

}  // namespace jk

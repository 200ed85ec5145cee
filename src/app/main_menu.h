#pragma once
#include "app/program_state.h"
#include "platform/platform.h"

namespace jk {

// Start-up: builds the run-wide values, switches to the graphics mode, then runs the menu.
// Ends only by throwing ProgramEnd (or a failure, which the caller hands to the error screen).
void startUp(Platform& platform, ProgramState& state);

// The main menu: draw, pointer loop, dispatch, and again; every option comes back here.
[[noreturn]] void runMainMenu(Platform& platform, ProgramState& state);

void drawMainMenu(Screen& screen);

// The menu's Q and QUIT PROGRAM.
[[noreturn]] void quitProgram(Platform& platform);

}  // namespace jk

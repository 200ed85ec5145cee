#pragma once
#include "app/run_program.h"
#include "cli/command_line.h"

namespace jk {

// The program in a window (SDL2), in the terminal (ncurses), or in a window where a display
// exists and otherwise in the terminal.
RunEnd runInWindow(const Options& options);
RunEnd runInTerminal(const Options& options);
RunEnd runInWindowOrTerminal(const Options& options);

}  // namespace jk

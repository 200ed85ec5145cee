#pragma once
#include <string>
#include <vector>

namespace jk {

// A program started from the desktop's menu has no terminal, and its standard error goes
// nowhere a user looks. These reach such a user.

// Standard input and output are a terminal.
bool terminalAttached();

// The arguments this process was started with, after the program's name.
std::vector<std::string> startArguments();

// Replaces this process with the system's terminal emulator running this program with `args`
// (x-terminal-emulator -e PROGRAM ARG...), each argument passed as it is, never through a shell.
// Returns only when no terminal emulator could be started.
void restartInTerminalEmulator(const std::vector<std::string>& args);

// Shows `text` in a desktop notification (notify-send), without waiting for it to be shown.
// False where no notification could be sent.
bool notifyDesktop(const std::string& text);

}  // namespace jk

#pragma once
#include "hosts/command_line.h"

namespace jk {

// Runs the program in a window or in the terminal, as the options and the machine allow.
int runInteractive(const Options& options);

}  // namespace jk

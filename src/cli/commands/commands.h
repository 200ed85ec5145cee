#pragma once
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace jk {

// Runs a command (year, month, sheet, designs): no screen, the result on standard output, in a
// file or on a printer. Throws UsageError or CommandError (exit status 2) with a one-line
// reason; nothing half-written is left behind.
void runCommand(const Options& options);

}  // namespace jk

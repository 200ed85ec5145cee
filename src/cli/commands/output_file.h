#pragma once
#include <string_view>

// A command's -o FILE is written by the one careful writer of whole files.
#include "system/output_file.h"

namespace jk {

// Writes the bytes to standard output; throws CommandError when they cannot all be written.
void writeStandardOutput(std::string_view bytes);

// Writes a command's report of work already done to standard output; where it cannot be written,
// one line on standard error says so, and the command still succeeds.
void writeReport(std::string_view report);

}  // namespace jk

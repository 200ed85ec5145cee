#pragma once
#include <string_view>

// A command's -o FILE is written by the one careful writer of whole files.
#include "system/output_file.h"

namespace jk {

// Writes the bytes to standard output; throws CommandError when they cannot all be written.
void writeStandardOutput(std::string_view bytes);

}  // namespace jk

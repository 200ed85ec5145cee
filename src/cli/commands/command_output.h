#pragma once
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/commands/output_kind.h"

namespace jk {

// What -o asks a command to write: a file's kind by the ending of its name; for "-" or no -o
// (standard output) the kind --format names, otherwise `standardKind`; a named pipe or a device
// at the name (/dev/stdout, >(lp)) as standard output unless its name tells the kind. --format
// goes with those only.
OutputKind requestedOutput(const Options& options, OutputKind standardKind);

// The bytes into the file -o names, or onto standard output for "-" or no name.
void writeRequestedOutput(const std::string& path, std::string_view bytes);

}  // namespace jk

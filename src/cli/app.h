#pragma once
#include <string>
#include <vector>

namespace jk {

// The whole command: parses the options, picks a host and runs the program.
// Returns the exit status (exitStatus() for a run that started, BadCommandLineStatus otherwise).
int runJkcal(const std::vector<std::string>& args);

}  // namespace jk

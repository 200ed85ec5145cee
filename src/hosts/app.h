#pragma once
#include <string>
#include <vector>

namespace jk {

// The whole command: parses the options, picks a host and runs the program.
// Exit status: 0 normal end, 1 after the error screen, 2 for a bad command line or script.
int runJkcal(const std::vector<std::string>& args);

}  // namespace jk

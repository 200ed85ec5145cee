#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace jk::test {

// What one run of the jkcal program left: its exit status and the bytes it wrote.
struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built program with these arguments in the folder `cwd` (the current one when empty),
// with standard input empty, and waits for it.
CommandRun runJkcal(const std::vector<std::string>& args, const std::filesystem::path& cwd = {});

// Runs the program once for each argument list, a few at a time, and gives each run's outcome
// in the same order.
std::vector<CommandRun> runJkcalEach(const std::vector<std::vector<std::string>>& argLists);

}  // namespace jk::test

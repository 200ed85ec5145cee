#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/app.h"
#include "system/process_start.h"

namespace {

// Some room on the heap that the program is sure to get: where there is less, the C++ runtime
// could not even raise the failure (an exception needs memory of its own) and would abort.
bool roomToStart() {
  void* room = std::malloc(64 * 1024);
  std::free(room);
  return room != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (!roomToStart()) {
    constexpr char Message[] = "jkcal: out of memory\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, Message, sizeof Message - 1);
    return 1;
  }
  jk::prepareProcess();
  return jk::runJkcal(std::vector<std::string>(argv + 1, argv + argc));
}

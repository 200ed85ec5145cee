#include "system/standard_error.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "system/sigpipe_held.h"

namespace jk {

// Straight to the descriptor: no stream keeps a failed write's state, and no C++ stream costs
// every run its start-up.
void writeStandardError(std::string_view text) {
  const SigpipeHeld held;
  while (!text.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void sayOnStandardError(std::string_view line) {
  std::string text = "jkcal: ";
  text += line;
  text += '\n';
  writeStandardError(text);
}

}  // namespace jk

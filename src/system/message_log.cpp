#include "system/message_log.h"

#include <unistd.h>

#include <cerrno>

#include "system/shown_text.h"
#include "system/sigpipe_held.h"

namespace jk {

void writeStandardError(std::string_view text) {
  const SigpipeHeld held;
  while (!text.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void writeMessageLine(std::string_view message) {
  writeStandardError("jkcal: " + shownText(message) + "\n");
}

void MessageLog::report(const std::string& text) {
  // A message may carry a path or a name from outside: it stays one line and sends no control
  // sequence to the terminal.
  const std::string message = shownText(text);
  if (held_) {
    waiting_.push_back(message);
  } else {
    writeStandardError("jkcal: " + message + "\n");
  }
  if (display_) display_(message);
}

void MessageLog::setHeld(bool held) {
  held_ = held;
  if (held_) return;
  std::string lines;
  for (const auto& message : waiting_) lines += "jkcal: " + message + "\n";
  writeStandardError(lines);
  waiting_.clear();
}

}  // namespace jk

#include "system/message_log.h"

#include "system/shown_text.h"
#include "system/standard_error.h"

namespace jk {

void MessageLog::report(const std::string& text) {
  // A message may carry a path or a name from outside: it stays one line and sends no control
  // sequence to the terminal.
  const std::string message = shownText(text);
  if (held_) {
    waiting_.push_back(message);
  } else {
    sayOnStandardError(message);
  }
  if (display_) display_(message);
}

void MessageLog::setHeld(bool held) {
  held_ = held;
  if (held_) return;
  for (const auto& message : waiting_) sayOnStandardError(message);
  waiting_.clear();
}

}  // namespace jk

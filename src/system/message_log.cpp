#include "system/message_log.h"

#include <iostream>

#include "system/shown_text.h"

namespace jk {

void MessageLog::report(const std::string& text) {
  // A message may carry a path or a name from outside: it stays one line and sends no control
  // sequence to the terminal.
  const std::string message = shownText(text);
  if (held_) {
    waiting_.push_back(message);
  } else {
    std::cerr << "jkcal: " << message << std::endl;
  }
  if (display_) display_(message);
}

void MessageLog::setHeld(bool held) {
  held_ = held;
  if (held_) return;
  for (const auto& message : waiting_) std::cerr << "jkcal: " << message << "\n";
  std::cerr.flush();
  waiting_.clear();
}

}  // namespace jk

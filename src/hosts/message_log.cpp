/*
 * Writes messages to standard error at once or, while held, queues them until release; display_,
 * when set, gets each one immediately either way.
 */
#include "hosts/message_log.h"

#include <iostream>

namespace jk {

void MessageLog::report(const std::string& message) {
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

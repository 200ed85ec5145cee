#pragma once
#include <string>
#include <vector>

namespace jk {

// Messages for the user on standard error ("jkcal: ..."). While the terminal host owns the
// terminal they are held back and written once it has been given back.
class MessageLog {
 public:
  MessageLog() = default;
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  ~MessageLog() { setHeld(false); }

  void report(const std::string& message);
  void setHeld(bool held);

 private:
  bool held_ = false;
  std::vector<std::string> waiting_;
};

}  // namespace jk

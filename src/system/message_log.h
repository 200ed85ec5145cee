#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jk {

// Messages for the user: why a printer or a file failed, where a job or a screen dump went, where
// the occasion files are. Each goes to standard error ("jkcal: ...") at once, and to the place
// the running host shows them as well (the window's title, the line under the terminal's
// picture, an event of the headless run). While the terminal host owns the terminal, standard
// error is held back and written once the terminal has been given back.
class MessageLog {
 public:
  using Display = std::function<void(const std::string&)>;

  MessageLog() = default;
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  ~MessageLog() { setHeld(false); }

  void report(const std::string& message);
  void setHeld(bool held);
  // Where the host shows each message as it comes; an empty one for none.
  void setDisplay(Display display) { display_ = std::move(display); }

 private:
  bool held_ = false;
  std::vector<std::string> waiting_;
  Display display_;
};

}  // namespace jk

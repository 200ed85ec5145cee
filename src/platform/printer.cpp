#include "platform/printer.h"

#include <string>

#include "platform/failure.h"

namespace jk {

void Printer::send(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  try {
    if (b >= 32 && width_ != NoLineBreak && column_ >= width_) {
      host_.printer().write("\r\n");
      column_ = 0;
    }
    host_.printer().write(std::string_view(&byte, 1));
  } catch (const PlatformFailure&) {
    column_ = 0;  // the job is abandoned; the next one starts on a fresh line
    throw;
  }
  if (b == 13) {
    column_ = 0;
  } else if (b >= 32) {
    ++column_;
  }
}

void Printer::writeText(std::string_view text) {
  while (!text.empty()) {
    // Printable bytes that fit on the line go to the device in one piece; any other byte, and
    // the first past the line's end, one at a time.
    const int room = width_ == NoLineBreak ? static_cast<int>(text.size()) : width_ - column_;
    std::size_t run = 0;
    while (run < text.size() && static_cast<int>(run) < room &&
           static_cast<unsigned char>(text[run]) >= 32) {
      ++run;
    }
    if (run == 0) {
      send(text.front());
      text.remove_prefix(1);
      continue;
    }
    try {
      host_.printer().write(text.substr(0, run));
    } catch (const PlatformFailure&) {
      column_ = 0;
      throw;
    }
    column_ += static_cast<int>(run);
    text.remove_prefix(run);
  }
}

void Printer::feedLines(int count) {
  for (int i = 0; i < count; ++i) send('\n');
}

void Printer::endLine() {
  send('\r');
  send('\n');
}

void Printer::moveToColumn(int n) {
  if (column_ >= n) endLine();
  if (column_ < n - 1) writeText(std::string(static_cast<std::size_t>(n - 1 - column_), ' '));
}

void Printer::endJob() {
  host_.printer().endJob();
}

}  // namespace jk

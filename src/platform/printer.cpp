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
  for (char c : text) send(c);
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
  while (column_ < n - 1) send(' ');
}

void Printer::endJob() {
  host_.printer().endJob();
}

}  // namespace jk

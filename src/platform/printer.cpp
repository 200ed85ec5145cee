#include "platform/printer.h"

#include <string>

#include "platform/failure.h"

namespace jk {

namespace {

// Control bytes take no room on the line.
int printableCount(std::string_view text) {
  int count = 0;
  for (char c : text) count += static_cast<unsigned char>(c) >= 32 ? 1 : 0;
  return count;
}

}  // namespace

int Printer::columnAfter(std::string_view text) const {
  // A carriage return starts the count again.
  const std::size_t cr = text.rfind('\r');
  if (cr == std::string_view::npos) return column_ + printableCount(text);
  return printableCount(text.substr(cr + 1));
}

void Printer::writeText(std::string_view text) {
  if (text.empty()) return;
  PrinterDevice& device = host_.printer();
  try {
    // Text that cannot reach the line's end goes to the device as it is, in one piece.
    if (width_ == NoLineBreak || static_cast<int>(text.size()) <= width_ - column_) {
      device.write(text);
      column_ = columnAfter(text);
      return;
    }
    // Otherwise in as few pieces as the line breaks allow: a printable byte that finds the line
    // full has the driver's CR LF in front of it.
    int column = column_;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const auto b = static_cast<unsigned char>(text[at]);
      if (b >= 32 && column >= width_) {
        if (at > start) device.write(text.substr(start, at - start));
        device.write("\r\n");
        column = 0;
        start = at;
      }
      if (b == 13) {
        column = 0;
      } else if (b >= 32) {
        ++column;
      }
    }
    if (start < text.size()) device.write(text.substr(start));
    column_ = column;
  } catch (const PlatformFailure&) {
    column_ = 0;  // the job is abandoned; the next one starts on a fresh line
    throw;
  }
}

void Printer::feedLines(int count) {
  for (int i = 0; i < count; ++i) writeText("\n");
}

void Printer::endLine() {
  writeText("\r\n");
}

void Printer::moveToColumn(int n) {
  if (column_ >= n) endLine();
  if (column_ < n - 1) writeText(std::string(static_cast<std::size_t>(n - 1 - column_), ' '));
}

void Printer::endJob() {
  host_.printer().endJob();
}

}  // namespace jk

/*
 * Builds the title sequence byte by byte, so UTF-8 in the message passes through whole.
 */
#include "frontends/terminal/terminal_title.h"

namespace jk {

std::string titleSequence(std::string_view message) {
  std::string title = "\033]2;J&K Calendar";
  if (!message.empty()) title += " - ";
  for (char c : message) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // without the cast.
    const auto byte = static_cast<unsigned char>(c);
    title += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  return title + "\a";
}

}  // namespace jk

#include "system/shown_text.h"

#include <cstdio>

#include "platform/cp437.h"

namespace jk {

namespace {

// The length of the well-formed UTF-8 sequence of two or more bytes at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  std::size_t next = at;
  return readUtf8(text, next) ? next - at : 0;
}

std::string escaped(const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::string shownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\n') {
      out += "\\n";
    } else if (b == '\r') {
      out += "\\r";
    } else if (b == '\t') {
      out += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      out += escaped("\\x%02x", b);
    } else if (b >= 0x80) {
      const std::size_t n = sequenceLength(text, i);
      if (n == 0) {
        out += escaped("\\x%02x", b);
      } else if (b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
        out += escaped("\\u%04x", static_cast<unsigned char>(text[i + 1]));  // C1 controls
        i += n;
        continue;
      } else {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
    } else {
      out += static_cast<char>(b);
    }
    ++i;
  }
  return out;
}

}  // namespace jk

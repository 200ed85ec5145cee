/*
 * Makes text fit to show on one line: control characters and bytes that are not well-formed UTF-8
 * become visible escapes, and everything else passes unchanged. The walk in shownText asks
 * sequenceLength how far to step at each byte of 0x80 or above.
 */
#include "hosts/shown_text.h"

#include <cstdio>

namespace jk {

namespace {

bool continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of two or more bytes at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    // Past the end this gives 0, which is no continuation byte, so a sequence cut short is refused
    // without reading beyond the text.
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  const unsigned char lead = byte(0);
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range, narrower after some leads
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    // A lower second byte would be an overlong form of a shorter sequence.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if (!continuation(byte(i))) return 0;
  }
  return n;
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
        // Only this byte is escaped and the walk resumes at the next one, so E2 82 41 becomes
        // \xe2\x82A.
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

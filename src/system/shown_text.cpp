#include "system/shown_text.h"

#include <cstdio>

#include "util/cp437.h"

namespace jk {

namespace {

constexpr std::size_t MostCharacters = 80;  // of a value quoted in a message
// A path keeps more: a real one, deep in the folders, is shown whole.
constexpr std::size_t MostPathCharacters = 200;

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

std::string cutPath(std::string_view path) {
  std::size_t at = path.size();
  for (std::size_t characters = 0; at > 0; ++characters) {
    if (characters == MostPathCharacters) return "..." + std::string(path.substr(at));
    --at;
    // Back over a character's continuation bytes to its first.
    for (int more = 0; more < 3 && at > 0 && (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80;
         ++more) {
      --at;
    }
  }
  return std::string(path);
}

std::string cutValue(std::string_view value) {
  std::size_t at = 0;
  for (std::size_t characters = 0; at < value.size(); ++characters) {
    if (characters == MostCharacters) return std::string(value.substr(0, at)) + "...";
    const std::size_t n = sequenceLength(value, at);
    at += n == 0 ? 1 : n;
  }
  return std::string(value);
}

}  // namespace jk

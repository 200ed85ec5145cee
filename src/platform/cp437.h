#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace jk {

// The usual Unicode equivalent of a character of the PC character set (code page 437), with the
// control codes shown as their symbols (16 is U+25BA).
char32_t cp437ToUnicode(std::uint8_t c);
// The PC character for a Unicode code point, where there is one.
std::optional<std::uint8_t> unicodeToCp437(char32_t u);
// Appends a code point of the Basic Multilingual Plane as UTF-8.
void appendUtf8(std::string& out, char32_t u);

}  // namespace jk

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jk {

// The usual Unicode equivalent of a character of the PC character set (code page 437), with the
// control codes shown as their symbols (16 is U+25BA).
char32_t cp437ToUnicode(std::uint8_t c);
// The PC character for a Unicode code point, where there is one.
std::optional<std::uint8_t> unicodeToCp437(char32_t u);
// Appends a code point of the Basic Multilingual Plane as UTF-8.
void appendUtf8(std::string& out, char32_t u);
// Reads the UTF-8 character at text[at] and moves `at` past it. Gives nothing for bytes that are
// not a well-formed character (a stray or missing continuation, an overlong form, a surrogate,
// beyond U+10FFFF), and then moves `at` past the first byte only.
std::optional<char32_t> readUtf8(std::string_view text, std::size_t& at);

}  // namespace jk

/*
 * Converts text between UTF-8 and the PC character set, one character at a time. Towards the PC
 * set, pcCharacter tries the set itself, then the table of plain letters, then the typographic
 * marks, and ends at "?".
 */
#include "platform/pc_text.h"

#include <cstdint>
#include <optional>

#include "util/cp437.h"

namespace jk {

namespace {

// The plain letter of each character from U+00C0 to U+024F (accents and strokes taken off),
// "?" where there is none.
constexpr char32_t FirstLatin = 0xC0;
// Indexed by distance from FirstLatin, so adding or dropping one character shifts all those after
// it; U+0141 is entry 129, an L.
constexpr std::string_view PlainLatin =
    "AAAAAA?CEEEEIIIIDNOOOOOxOUUUUY??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKk?LlLlLlL"
    "lLlNnNnNnn??OoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZz?"
    "b???????????????????????????????Oo?????????????Uu???????????????"
    "?????????????AaIiOoUuUuUuUuUu?AaAa????GgKkOoOo??j???Gg??NnAa????"
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt??Hh??????AaEeOoOoOoOoYy????????????"
    "????????????????";

// Typographic marks that have a plain one.
char plainMark(char32_t u) {
  switch (u) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032:
      return '\'';
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2033:
      return '"';
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
      return '-';
    // A single dot, since each character yields exactly one byte.
    case 0x2026:
      return '.';
    default:
      return '?';
  }
}

// The order matters: the set's own character is tried before the plain letter, so é keeps its
// accent.
char pcCharacter(char32_t u) {
  if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) return ' ';
  if (const std::optional<std::uint8_t> c = unicodeToCp437(u)) return static_cast<char>(*c);
  if (u >= FirstLatin && u - FirstLatin < PlainLatin.size()) {
    const char plain = PlainLatin[u - FirstLatin];
    if (plain != '?') return plain;
  }
  return plainMark(u);
}

}  // namespace

std::string pcText(std::string_view utf8) {
  std::string pc;
  for (std::size_t at = 0; at < utf8.size();) {
    // The loop has no step of its own and relies on readUtf8 to move `at` on, for malformed bytes
    // too.
    const std::optional<char32_t> u = readUtf8(utf8, at);
    pc += u ? pcCharacter(*u) : '?';
  }
  return pc;
}

std::string utf8Text(std::string_view pc) {
  std::string text;
  for (char c : pc) {
    // Where char is signed, codes from 128 up would otherwise be negative.
    const auto byte = static_cast<std::uint8_t>(c);
    appendUtf8(text, byte == 0 ? U' ' : cp437ToUnicode(byte));
  }
  return text;
}

}  // namespace jk

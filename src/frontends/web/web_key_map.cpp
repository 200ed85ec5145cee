/*
 * Turns the browser's name for a key, with the modifiers held, into the KeyPress the host acts on.
 * mapBrowserKey tries the named keys first: the screen dump, the function keys, then the two
 * tables. What is left counts as typed text only if it is exactly one UTF-8 character. A name that
 * matches nothing comes out as ignored. No state is kept between calls.
 */
#include "frontends/web/web_key_map.h"

#include <array>
#include <optional>
#include <utility>

#include "util/cp437.h"

namespace jk {

namespace {

constexpr std::array<std::pair<std::string_view, std::uint8_t>, 10> ExtendedKeys = {{
    {"Home", keys::Home},
    {"ArrowUp", keys::Up},
    {"PageUp", keys::PgUp},
    {"ArrowLeft", keys::Left},
    {"ArrowRight", keys::Right},
    {"End", keys::End},
    {"ArrowDown", keys::Down},
    {"PageDown", keys::PgDn},
    {"Insert", keys::Ins},
    {"Delete", keys::Del},
}};

constexpr std::array<std::pair<std::string_view, std::uint8_t>, 4> ControlKeys = {{
    {"Enter", keys::Enter},
    {"Backspace", keys::Backspace},
    {"Escape", keys::Escape},
    {"Tab", keys::Tab},
}};

std::optional<std::uint8_t> lookUp(const auto& table, std::string_view name) {
  for (const auto& [key, code] : table) {
    if (key == name) return code;
  }
  return std::nullopt;
}

// "F1" .. "F12" as 1 .. 12.
int functionKeyNumber(std::string_view key) {
  // "F" alone is too short and returns 0, so it goes on to be typed as a letter.
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int n = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 12 ? n : 0;
}

KeyPress functionKey(int n, KeyModifiers m) {
  // F11 and F12 belong to the host whatever modifiers are held. For the others Alt wins over Ctrl,
  // and Ctrl over Shift.
  if (n == 11) return KeyPress::fullScreen();
  if (n == 12) return KeyPress::dump();
  if (m.alt) return KeyPress::of(Key::extended(keys::altFunction(n)));
  if (m.ctrl) return KeyPress::of(Key::extended(keys::ctrlFunction(n)));
  if (m.shift) return KeyPress::of(Key::extended(keys::shiftFunction(n)));
  return KeyPress::of(Key::extended(keys::function(n)));
}

// The one code point a key types, or nothing when the name is longer than one character.
std::optional<char32_t> singleCodePoint(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // Rejects names such as "Shift", whose first byte announces one byte while more follow.
  if (utf8.size() != length) return std::nullopt;
  // The mask keeps the lead byte's payload bits: "é" is C3 A9, so C3 & 1F = 3, then (3 << 6) | 29
  // = E9.
  char32_t u = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    u = (u << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
  }
  return u;
}

KeyPress typedCharacter(char32_t u, KeyModifiers m) {
  // Ctrl and Alt together pass both modifier tests, and the character is typed as it stands.
  if (m.ctrl && !m.alt) {
    const char32_t lower = u >= 'A' && u <= 'Z' ? u + 32 : u;
    if (lower >= 'a' && lower <= 'z') {
      // Ctrl with a letter gives codes 1 to 26, the same for either case: C or c gives 3.
      return KeyPress::of(Key::character(static_cast<std::uint8_t>(lower - 'a' + 1)));
    }
    return KeyPress::ignored();
  }
  // Alt with a character is the browser's (menus); AltGr arrives as the character alone.
  if (m.alt && !m.ctrl) return KeyPress::ignored();
  if (u < 32 || u == 127) return KeyPress::ignored();
  if (auto c = unicodeToCp437(u)) return KeyPress::of(Key::character(*c));
  return KeyPress::ignored();
}

}  // namespace

KeyPress mapBrowserKey(std::string_view key, KeyModifiers modifiers) {
  if (key == "PrintScreen") return KeyPress::dump();
  if (const int n = functionKeyNumber(key)) return functionKey(n, modifiers);
  // Modifiers are not looked at here: Ctrl+ArrowLeft gives the same key as ArrowLeft.
  if (auto code = lookUp(ExtendedKeys, key)) return KeyPress::of(Key::extended(*code));
  if (auto code = lookUp(ControlKeys, key)) {
    if (*code == keys::Enter && modifiers.alt) return KeyPress::fullScreen();
    return KeyPress::of(Key::character(*code));
  }
  if (auto u = singleCodePoint(key)) return typedCharacter(*u, modifiers);
  return KeyPress::ignored();
}

}  // namespace jk

/*
 * Turns what curses reads from the terminal into the program's key presses. The read status picks
 * the path: key codes go through a table, then a few single cases, then the numbered function
 * keys, while characters become control codes or code page 437 bytes. Whatever matches nothing
 * comes back as ignored.
 */
#include "frontends/terminal/terminal_key_map.h"

#include <array>
#include <utility>

#include "util/cp437.h"

namespace jk {

namespace {

// Keypad corners and shifted Home, End, Left and Right give the same keys as the plain ones.
constexpr std::array<std::pair<int, std::uint8_t>, 18> ExtendedKeys = {{
    {KEY_HOME, keys::Home},
    {KEY_UP, keys::Up},
    {KEY_PPAGE, keys::PgUp},
    {KEY_LEFT, keys::Left},
    {KEY_RIGHT, keys::Right},
    {KEY_END, keys::End},
    {KEY_DOWN, keys::Down},
    {KEY_NPAGE, keys::PgDn},
    {KEY_IC, keys::Ins},
    {KEY_DC, keys::Del},
    {KEY_A1, keys::Home},
    {KEY_A3, keys::PgUp},
    {KEY_C1, keys::End},
    {KEY_C3, keys::PgDn},
    {KEY_SHOME, keys::Home},
    {KEY_SEND, keys::End},
    {KEY_SLEFT, keys::Left},
    {KEY_SRIGHT, keys::Right},
}};

constexpr std::uint8_t BackTab = 15;

KeyPress functionKey(int code) {
  for (int n = 1; n <= 10; ++n) {
    if (code == KEY_F(n)) return KeyPress::of(Key::extended(keys::function(n)));
    // Shifted keys are expected twelve codes up: KEY_F(13) is Shift+F1 and KEY_F(22) is Shift+F10.
    if (code == KEY_F(12 + n)) return KeyPress::of(Key::extended(keys::shiftFunction(n)));
  }
  if (code == KEY_F(11)) return KeyPress::of(Key::extended(keys::F11));
  if (code == KEY_F(12)) return KeyPress::dump();
  return KeyPress::ignored();
}

KeyPress codeKey(int code) {
  for (const auto& [curses, pc] : ExtendedKeys) {
    if (curses == code) return KeyPress::of(Key::extended(pc));
  }
  if (code == KEY_BACKSPACE) return KeyPress::of(Key::character(keys::Backspace));
  if (code == KEY_ENTER) return KeyPress::of(Key::character(keys::Enter));
  if (code == KEY_BTAB) return KeyPress::of(Key::extended(BackTab));
  return functionKey(code);
}

KeyPress characterKey(wint_t c) {
  // Enter and Backspace are tested before the range below 32, which would otherwise pass 10 and 8
  // on unchanged; Ctrl+J therefore acts as Enter and Ctrl+H as Backspace.
  if (c == '\r' || c == '\n') return KeyPress::of(Key::character(keys::Enter));
  if (c == 127 || c == 8) return KeyPress::of(Key::character(keys::Backspace));
  if (c < 32) return KeyPress::of(Key::character(static_cast<std::uint8_t>(c)));
  if (auto pc = unicodeToCp437(static_cast<char32_t>(c))) return KeyPress::of(Key::character(*pc));
  return KeyPress::ignored();
}

}  // namespace

KeyPress mapTerminalKey(int status, wint_t key) {
  if (status == KEY_CODE_YES) return codeKey(static_cast<int>(key));
  if (status == OK) return characterKey(key);
  return KeyPress::ignored();
}

}  // namespace jk

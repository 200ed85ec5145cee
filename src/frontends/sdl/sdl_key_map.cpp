/*
 * Turns SDL key presses and typed text into the keys the program reads. A key event goes through
 * mapSdlKey, which settles the keys that have a fixed meaning whatever the keyboard layout prints.
 * Anything it ignores, such as a plain letter, is left to the text event, whose UTF-8 goes through
 * mapTypedText. A key must be answered by one of the two paths only, or a single press would count
 * twice.
 */
#include "frontends/sdl/sdl_key_map.h"

#include <array>
#include <utility>

#include "util/cp437.h"

namespace jk {

namespace {

constexpr std::array<std::pair<SDL_Keycode, std::uint8_t>, 10> ExtendedKeys = {{
    {SDLK_HOME, keys::Home},
    {SDLK_UP, keys::Up},
    {SDLK_PAGEUP, keys::PgUp},
    {SDLK_LEFT, keys::Left},
    {SDLK_RIGHT, keys::Right},
    {SDLK_END, keys::End},
    {SDLK_DOWN, keys::Down},
    {SDLK_PAGEDOWN, keys::PgDn},
    {SDLK_INSERT, keys::Ins},
    {SDLK_DELETE, keys::Del},
}};

// The keypad's second meanings, which it has while Num Lock is off.
constexpr std::array<std::pair<SDL_Keycode, std::uint8_t>, 10> KeypadKeys = {{
    {SDLK_KP_7, keys::Home},
    {SDLK_KP_8, keys::Up},
    {SDLK_KP_9, keys::PgUp},
    {SDLK_KP_4, keys::Left},
    {SDLK_KP_6, keys::Right},
    {SDLK_KP_1, keys::End},
    {SDLK_KP_2, keys::Down},
    {SDLK_KP_3, keys::PgDn},
    {SDLK_KP_0, keys::Ins},
    {SDLK_KP_PERIOD, keys::Del},
}};

std::optional<std::uint8_t> lookUp(const auto& table, SDL_Keycode sym) {
  for (const auto& [code, value] : table) {
    if (code == sym) return value;
  }
  return std::nullopt;
}

// With several modifiers held, Alt wins over Ctrl and Ctrl over Shift: Ctrl+Shift+F3 gives the
// Ctrl code.
KeyPress functionKey(int n, Uint16 mod) {
  if (mod & KMOD_ALT) return KeyPress::of(Key::extended(keys::altFunction(n)));
  if (mod & KMOD_CTRL) return KeyPress::of(Key::extended(keys::ctrlFunction(n)));
  if (mod & KMOD_SHIFT) return KeyPress::of(Key::extended(keys::shiftFunction(n)));
  return KeyPress::of(Key::extended(keys::function(n)));
}

std::optional<KeyPress> characterKey(SDL_Keycode sym, Uint16 mod) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (mod & KMOD_ALT) return KeyPress::fullScreen();
      return KeyPress::of(Key::character(keys::Enter));
    case SDLK_BACKSPACE:
      return KeyPress::of(Key::character(keys::Backspace));
    case SDLK_ESCAPE:
      return KeyPress::of(Key::character(keys::Escape));
    case SDLK_TAB:
      return KeyPress::of(Key::character(keys::Tab));
    default:
      break;
  }
  // Ctrl with a letter gives its control code: Ctrl+C is 99 - 97 + 1 = 3. Alt is ruled out because
  // layouts with AltGr may report it as Ctrl+Alt while it types a character.
  if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z) {
    return KeyPress::of(Key::character(static_cast<std::uint8_t>(sym - SDLK_a + 1)));
  }
  return std::nullopt;
}

}  // namespace

KeyPress mapSdlKey(SDL_Keycode sym, Uint16 mod) {
  if (sym == SDLK_PRINTSCREEN || sym == SDLK_F12) return KeyPress::dump();
  if (sym == SDLK_F11) return KeyPress::fullScreen();
  if (sym >= SDLK_F1 && sym <= SDLK_F10)
    return functionKey(static_cast<int>(sym - SDLK_F1) + 1, mod);
  if (auto code = lookUp(ExtendedKeys, sym)) return KeyPress::of(Key::extended(*code));
  // With Num Lock on, the keypad's digits fall through to ignored and arrive as text.
  if (!(mod & KMOD_NUM)) {
    if (auto code = lookUp(KeypadKeys, sym)) return KeyPress::of(Key::extended(*code));
  }
  if (auto key = characterKey(sym, mod)) return *key;
  return KeyPress::ignored();
}

std::vector<Key> mapTypedText(std::string_view utf8) {
  std::vector<Key> out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // The loop has no step of its own: it ends only because readUtf8 moves i on, which must hold
    // for malformed bytes too.
    const auto u = readUtf8(utf8, i);
    // Control characters are dropped here, since Enter, Tab and the like already came as key
    // events.
    if (!u || *u < 32 || *u == 127) continue;
    if (auto c = unicodeToCp437(*u)) out.push_back(Key::character(*c));
  }
  return out;
}

}  // namespace jk

#pragma once
#include <SDL.h>

#include <string_view>
#include <vector>

#include "frontends/common/key_press.h"

namespace jk {

// A key pressed in the window (before any typed text it produces): the extended keys, Enter,
// Backspace, Escape, Tab, Ctrl with a letter, and the host's own keys (the screen dump, full
// screen). Printable characters come through the typed text instead.
KeyPress mapSdlKey(SDL_Keycode sym, Uint16 mod);

// Typed text (UTF-8) as characters of the PC character set; characters without one are dropped.
std::vector<Key> mapTypedText(std::string_view utf8);

}  // namespace jk

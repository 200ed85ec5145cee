#pragma once
#include <string_view>

#include "frontends/common/key_press.h"

namespace jk {

// The modifier keys held with a key pressed on the page.
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// A key pressed on the page, named as the browser names it (KeyboardEvent.key: "ArrowUp", "F5",
// "Enter", or the character it types, "a", "é"): the same keys as the window, typed characters
// in the PC character set (those without a PC equivalent are dropped), and the host's own keys
// (the screen dump, full screen). A key the program does not take is ignored, and the browser
// keeps it.
KeyPress mapBrowserKey(std::string_view key, KeyModifiers modifiers);

}  // namespace jk

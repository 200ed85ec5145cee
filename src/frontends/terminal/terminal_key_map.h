#pragma once
#include <curses.h>

#include "frontends/common/key_press.h"

namespace jk {

// A key read from the terminal (get_wch: `status` KEY_CODE_YES for a function key code, OK for a
// character) as the program's key, the screen dump (F12), or nothing.
KeyPress mapTerminalKey(int status, wint_t key);

}  // namespace jk

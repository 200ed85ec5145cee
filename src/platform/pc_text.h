#pragma once
#include <string>
#include <string_view>

namespace jk {

// UTF-8 text from outside (an event's name) in the PC character set, one byte a character: each
// character as itself where the set has it, otherwise as its plain letter (Ł as L, ő as o), and
// otherwise "?". Line ends, tabs and other control characters become blanks; bytes that are not
// UTF-8 become "?".
std::string pcText(std::string_view utf8);

// PC characters as UTF-8, each as its usual Unicode equivalent; a NUL as a blank.
std::string utf8Text(std::string_view pc);

}  // namespace jk

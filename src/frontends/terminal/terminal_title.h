#pragma once
#include <string>
#include <string_view>

namespace jk {

// The terminal's title (xterm's sequences, which tmux and most emulators honour): where the
// terminal has no line to spare under the picture, a message stands in the title for its few
// seconds, as it does in the window's, and the title the terminal had is given back after it.

// Keeps the terminal's own title, on the terminal's stack of titles.
inline constexpr std::string_view SaveTitle = "\033[22;2t";
// Gives back the title kept last.
inline constexpr std::string_view RestoreTitle = "\033[23;2t";

// Sets the title to the program's name and the message (the name alone for none). Control
// characters, which could end the sequence and start another, are shown as '?'.
std::string titleSequence(std::string_view message);

}  // namespace jk

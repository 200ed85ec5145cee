#pragma once
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace jk {

// Line input at the cursor: writes the prompt (no "? "), echoes the entry on the prompt's row
// without ever wrapping or scrolling, and leaves the cursor behind the entry (no new line).
// Characters 32 to 255 but 127 are taken, up to 255 of them (then a beep); Backspace deletes
// the last, Escape empties the entry, Enter ends it; every other key is ignored.
std::string inputLine(Platform& platform, std::string_view prompt);

// The first field of a line: the text up to the first comma.
std::string firstField(std::string_view line);

// Line input taking the first field as a text, or as a number.
std::string inputText(Platform& platform, std::string_view prompt);
float inputNumber(Platform& platform, std::string_view prompt);

}  // namespace jk

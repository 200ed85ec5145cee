#pragma once
#include <string_view>

namespace jk {

// "jkcal: " and the line on standard error, written whole at once; the line must already be safe
// to show (shownText). Whatever has become of standard error: a write that fails (its reader
// gone, the descriptor closed) is dropped, and a closed pipe never ends the program.
void sayOnStandardError(std::string_view line);

// The text on standard error as it is, in the same way.
void writeStandardError(std::string_view text);

}  // namespace jk

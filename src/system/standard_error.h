#pragma once
#include <string_view>

namespace jk {

// "jkcal: " and the line on standard error, written whole at once; the line must already be safe
// to show (shownText). A plain C stream: the C++ ones would cost every run their start-up.
void sayOnStandardError(std::string_view line);

}  // namespace jk

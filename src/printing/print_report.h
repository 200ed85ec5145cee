#pragma once
#include <functional>
#include <string>

namespace jk {

// Where a destination says what became of each job (one line, for the user).
using PrintReport = std::function<void(const std::string&)>;

}  // namespace jk

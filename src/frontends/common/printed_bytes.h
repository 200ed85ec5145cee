#pragma once
#include <functional>
#include <string>

#include "platform/printer.h"

namespace jk {

// The bytes of one printer job as the program's line printer sends them (CR LF line ends), for
// a run with no screen.
std::string printedBytes(const std::function<void(Printer&)>& print);

}  // namespace jk

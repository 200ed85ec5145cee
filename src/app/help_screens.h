#pragma once
#include "platform/platform.h"

namespace jk {

// The two pages of instructions in the text mode, each left with any key; returns with the
// display back in the graphics mode and cleared.
void showHelpScreens(Platform& platform);

}  // namespace jk

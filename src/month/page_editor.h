#pragma once
#include "platform/platform.h"

namespace jk {

// Lets the user type into the month page until Enter, then waits, with the page untouched,
// for a second Enter (the screen dump is made meanwhile), clears the screen and returns.
void editMonthPage(Platform& platform);

}  // namespace jk

#pragma once
#include "platform/platform.h"

namespace jk {

// The year screen, shown again until a year from 1810 to 2380 is entered. A year with a
// fraction is taken as the nearest whole year (a half to the even neighbour).
int enterYear(Platform& platform);

}  // namespace jk

#pragma once
#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace jk {

// Asks for the year on row 8 until one from 1810 to 2380 is given.
std::int16_t promptCalendarYear(Platform& platform);

// February's length, 28 or 29. "UNKNOWN" beeps and gives nothing.
std::optional<std::int16_t> promptFebruaryLength(Platform& platform);
// The weekday of the month's first day, 1 = Sunday .. 7 = Saturday. "UNKNOWN" beeps and gives
// nothing.
std::optional<std::int16_t> promptFirstWeekday(Platform& platform);

}  // namespace jk

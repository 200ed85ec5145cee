#pragma once

namespace jk {

// The years the program makes calendars for, the yearly calendar and the month page alike.
inline constexpr int FirstCalendarYear = 1810;
inline constexpr int LastCalendarYear = 2380;

}  // namespace jk

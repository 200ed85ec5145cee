#pragma once
namespace jk {

// The weekday a printed week begins on. The screens always begin on Sunday; a printed calendar
// may begin on Monday, as most of the world counts weeks.
enum class WeekStart { Sunday, Monday };

// The column (1 = the leftmost .. 7) of a weekday (1 = Sunday .. 7 = Saturday) in a week that
// begins on `start`.
constexpr int weekColumn(int weekday, WeekStart start) {
  return start == WeekStart::Sunday ? weekday : (weekday + 5) % 7 + 1;
}

}  // namespace jk

/*
 * Asks for the weekday of the month's first day in a box of eight choices; UNKNOWN beeps and gives
 * no value.
 */
#include <array>

#include "month/set_up_box.h"
#include "month/set_up_prompts.h"

namespace jk {

namespace {

constexpr std::array<std::string_view, 8> WeekdayChoices = {
    "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "UNKNOWN"};

constexpr SetUpBox FirstWeekdayBox = {
    "BM3,67 M102,67 M102,139 R1 M103,67 M103,139 M4,139 M4,67 L1 M3,139;",
    "FIRST OF MONTH",
    WeekdayChoices,
};

constexpr int UnknownRow = SetUpBoxFirstRow + 7;

}  // namespace

std::optional<std::int16_t> promptFirstWeekday(Platform& platform) {
  const int row = runSetUpBox(platform, FirstWeekdayBox);
  if (row == UnknownRow) {
    platform.beep();
    return std::nullopt;
  }
  // The rows follow the list's order, so SUNDAY gives 1 and SATURDAY 7.
  return static_cast<std::int16_t>(row - SetUpBoxFirstRow + 1);
}

}  // namespace jk

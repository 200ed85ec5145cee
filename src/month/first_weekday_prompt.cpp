#include <array>

#include "app/month_picker.h"
#include "month/month_page.h"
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

void promptFirstWeekday(Platform& platform, ProgramState& state) {
  // Removes the February box when it came first, and the month list otherwise.
  clearPickerColumn(platform.screen());
  const int row = runSetUpBox(platform, FirstWeekdayBox);
  if (row == UnknownRow) {
    platform.beep();
    showFirstDayHint(platform, state);
    return;
  }
  state.firstWeekday = static_cast<std::int16_t>(row - SetUpBoxFirstRow + 1);
  startMonthPage(platform, state);
}

}  // namespace jk

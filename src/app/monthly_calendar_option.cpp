#include "app/menu_options.h"
#include "app/month_picker.h"
#include "month/set_up_prompts.h"

namespace jk {

// Year, month, (February's length), first weekday, then the picture list and the page; each
// step calls the next and the last returns here when the menu is to be drawn again.
void runMonthlyCalendarOption(Platform& platform, ProgramState& state) {
  Screen& screen = platform.screen();
  clearMenuLowerArea(screen);
  promptCalendarYear(platform, state);
  pickMonth(platform, state, PickerMode::MonthlyCalendar);
  clearPickerColumn(screen);
  if (state.currentMonthNumber == 2) {
    promptFebruaryLength(platform, state);
  } else {
    promptFirstWeekday(platform, state);
  }
}

}  // namespace jk

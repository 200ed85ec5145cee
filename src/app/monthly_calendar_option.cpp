#include "app/menu_options.h"
#include "app/month_picker.h"
#include "designs/select_design.h"
#include "month/month_page.h"
#include "month/page_editor.h"
#include "month/set_up_prompts.h"

namespace jk {

// The whole monthly calendar: year, month, February's length, first weekday, picture, page.
// "UNKNOWN" in either box ends it early with a hint; every way out returns to the menu.
void runMonthlyCalendarOption(Platform& platform, ProgramState& state) {
  Screen& screen = platform.screen();
  clearMenuLowerArea(screen);
  state.month.calendarYear = promptCalendarYear(platform);
  setCurrentMonth(state, pickMonth(platform));
  clearPickerColumn(screen);
  if (state.month.currentMonthNumber == 2) {
    const auto days = promptFebruaryLength(platform);
    if (!days) return showFebruaryHint(platform, state);
    state.month.daysInMonth = *days;
    clearPickerColumn(screen);  // the February box
  }
  const auto firstWeekday = promptFirstWeekday(platform);
  if (!firstWeekday) return showFirstDayHint(platform, state);
  state.month.firstWeekday = *firstWeekday;
  screen.clear();
  selectDesign(platform);
  runMonthPage(platform, state);
}

void runMonthPage(Platform& platform, const ProgramState& state) {
  drawMonthPage(platform.screen(), state.month);
  editMonthPage(platform);
}

}  // namespace jk

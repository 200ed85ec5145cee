#include "year/yearly_calendar.h"

#include "year/year_choice.h"
#include "year/year_entry.h"
#include "year/year_months.h"
#include "year/year_page.h"

namespace jk {

void runYearlyCalendar(Platform& platform) {
  Screen& screen = platform.screen();
  screen.setMode(ScreenMode::Text);
  // Everything is made afresh on every use; nothing outlives the option.
  const int year = enterYear(platform);
  const YearCalendar calendar = yearCalendarFor(year);
  screen.clear();
  screen.locate(12, 36);
  screen.writeText("Thinking...");
  const YearPage page = composeYearPage(calendar);
  showYearChoice(platform, page, year);
}

}  // namespace jk

#include "year/year_entry.h"

#include "platform/line_input.h"
#include "util/calendar_years.h"
#include "util/number_text.h"

namespace jk {

namespace {

void drawYearScreen(Screen& screen) {
  screen.clear();
  screen.locate(11, 24);
  screen.writeText("YEARLY CALENDAR (18O1 thru 2399)");
  screen.newLine();
  screen.locate(13, 25);
}

}  // namespace

int enterYear(Platform& platform) {
  for (;;) {
    drawYearScreen(platform.screen());
    // Checked as typed, so 2380.4 is refused while 2379.6 counts as 2380. A number too large
    // for any field reads as infinity and is refused like any other.
    const float year = inputNumber(platform, "Enter year for this calendar: ");
    if (year >= FirstCalendarYear && year <= LastCalendarYear)
      return static_cast<int>(wholeNumber(year));
    platform.beep();
  }
}

}  // namespace jk

#include "year/year_display.h"

#include "platform/pc_text.h"

namespace jk {

namespace {

void writeLines(Screen& screen, const YearPage& page, int first, int last) {
  for (int n = first; n <= last; ++n) {
    screen.writeText(pcText(page.line(n)));
    screen.newLine();
  }
}

// The year written as a number stands one column right of the page's own line 1.
void writeYearHeading(Screen& screen, int year) {
  screen.moveToColumn(38);
  screen.writeNumber(year);
  screen.newLine();
  screen.newLine();
}

void waitAtBottom(Platform& platform) {
  Screen& screen = platform.screen();
  screen.locate(25, 78);
  screen.showCursor(false);
  platform.waitKey();
}

}  // namespace

void displayYearPage(Platform& platform, const YearPage& page, int year) {
  Screen& screen = platform.screen();
  screen.clear();
  writeLines(screen, page, 1, 22);
  waitAtBottom(platform);

  screen.clear();
  writeYearHeading(screen, year);
  writeLines(screen, page, 23, 42);
  waitAtBottom(platform);

  screen.clear();
  writeYearHeading(screen, year);
  // Two heading lines and these 21 make 23, which leaves row 25 free for the waiting cursor.
  writeLines(screen, page, 43, 63);
  waitAtBottom(platform);
}

}  // namespace jk

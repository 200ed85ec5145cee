#include "frontends/common/host_cursor.h"

#include <gtest/gtest.h>

#include "month/month_scripts.h"
#include "support/headless_run.h"

namespace jk {
namespace {

// Lit pixels of the cell's bottom two rows, where the host draws its cursor.
int cursorRowPixels(const ScreenPixels& pixels, int row, int column) {
  int lit = 0;
  for (int y = 8 * row - 2; y < 8 * row; ++y) {
    for (int x = 8 * (column - 1); x < 8 * column; ++x)
      lit += pixels[y * GraphicsScreen::Width + x];
  }
  return lit;
}

// The window and the terminal show their cursor where a line is typed, in the graphics mode
// too, over what they show; the screen itself (snapshots, dumps) never has it, and the month
// page, with its own mark, never gets it.
TEST(HostCursor, ShowsWhereALineIsTypedAndNowhereInTheScreen) {
  const auto run = test::runScript("{Enter}{Snap year}19{Snap typing}87{Enter}{Snap month}" +
                                   test::toMonthPage(3, 1).substr(12) + "{Snap page}");
  for (const char* snap : {"year", "typing"}) {
    SCOPED_TRACE(snap);
    const Screen& screen = run.screen(snap);
    EXPECT_TRUE(hostCursorShown(screen));
    const ScreenPixels shown = windowPixels(screen);
    const ScreenPixels own = renderScreen(screen);
    EXPECT_EQ(cursorRowPixels(shown, screen.cursorRow(), screen.cursorColumn()), 16);
    EXPECT_EQ(cursorRowPixels(own, screen.cursorRow(), screen.cursorColumn()), 0);
  }
  EXPECT_EQ(run.screen("year").mode(), ScreenMode::Graphics);
  EXPECT_EQ(run.screen("typing").cursorColumn(), 15);  // behind "Enter year: 19"
  for (const char* snap : {"month", "page"}) {
    SCOPED_TRACE(snap);
    const Screen& screen = run.screen(snap);
    EXPECT_FALSE(hostCursorShown(screen));
    EXPECT_EQ(windowPixels(screen), renderScreen(screen));
  }
}

}  // namespace
}  // namespace jk

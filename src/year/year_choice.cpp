/*
 * Asks whether to print, display or leave a composed year page, and carries out the answer. An
 * unknown key or a failed printout loops back to the question. The other outcomes leave the loop,
 * after which the screen is cleared before it goes to graphics mode.
 */
#include "year/year_choice.h"

#include "year/year_display.h"
#include "year/year_printout.h"

namespace jk {

namespace {

enum class Choice { Print, Display, Menu, None };

Choice askYearChoice(Platform& platform) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 23);
  screen.showCursor(false);
  screen.writeText("[P] Print     [D] Display      [M] Menu");
  const Key key = platform.waitKey();
  if (key.isLetter('P')) return Choice::Print;
  if (key.isLetter('D')) return Choice::Display;
  if (key.isLetter('M')) return Choice::Menu;
  return Choice::None;
}

}  // namespace

void showYearChoice(Platform& platform, const YearPage& page, int year) {
  for (;;) {
    const Choice choice = askYearChoice(platform);
    if (choice == Choice::None) {
      platform.beep();
      continue;
    }
    // A failed printout leaves the page as it was and asks again.
    if (choice == Choice::Print && !printYearPage(platform, page)) continue;
    // Menu matches neither test and falls through to the break.
    if (choice == Choice::Display) displayYearPage(platform, page, year);
    break;
  }
  Screen& screen = platform.screen();
  screen.clear();
  screen.setMode(ScreenMode::Graphics);
}

}  // namespace jk

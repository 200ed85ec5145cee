/*
 * Shows two fixed pages of instructions, one after the other, and waits for a key after each. The
 * texts are arrays with one string per screen row, and writePage puts them down from row 1. The
 * first page is finished by hand with the version and the key line. The display is in the text
 * mode throughout and goes back to the graphics mode at the end.
 */
#include "app/help_screens.h"

#include <array>
#include <string_view>

namespace jk {

namespace {

// The version on the first page: the letter O, not a zero.
constexpr std::string_view VersionText = "2.O";

// Page 1 from row 1; the first line is followed by the version, row 25 holds the key line.
constexpr std::array<std::string_view, 23> FirstPage = {
    "J&K Calendar version ",
    "",
    "MINIMUM HARDWARE REQUIREMENTS:",
    "     MS.DOS 2.11 up   256k   Dot matrix printer   CGA (640x200) graphics card",
    "DESCRIPTION:",
    "Creates a calendar on screen with graphics designs. Screen may be edited",
    "using arrow keys to move cursor anywhere on screen to enter holidays, special",
    "dates, anniversaries, etc. When calendar is complete, it is dumped to the",
    "printer using GRAPHICS.COM, a TSR program supplied with DOS. With the calendar",
    "program, no data is saved to disk, so once screen is cleared, data is lost.",
    "",
    "OPERATION:",
    "At DOS prompt, insert your DOS disk then  type: GRAPHICS [ENTER]. You may or",
    "may not be prompted for a printer type, depending on your version or mfgr.",
    "In any case, the DOS prompt will return. Now insert CALENDAR disk and ",
    "type: KWD [ENTER].",
    "This loads the calendar program. Select MONTHLY CALENDAR from menu to create",
    "your calendar. Once you have finished and the desired graphic design has been",
    "selected, you may fill in the boxes with holidays, birthdays, etc. using the",
    "arrow keys. When finished, [ENTER] once. This will remove the cursor.",
    "(Note: You cannot enter with cursor on bottom line of calendar. Move up one.)",
    "Now, press [SHIFT][PRINT] and the calendar will be dumped to printer. As",
    "soon as printing is finished, press [ENTER] again and the main menu appears.",
};

// The year 181O below is spelled with the letter O, like the version. The array size must follow
// the number of lines: too few strings would leave empty rows, too many would not compile.
constexpr std::array<std::string_view, 15> SecondPage = {
    "EDITING:",
    "",
    "Use the ARROW keys to position the cursor where you want to start typing.",
    "The BACKSPACE key and the left arrow key both move cursor left. The PGUP and",
    "PGDN keys move cursor from top to bottom, and the HOME and END keys move",
    "cursor to the extreme left and right. To erase, move the cursor to the letter",
    "you want erased and press the SPACEBAR.",
    "",
    "J&K Calendar contains a datafile for listing or printing occasions such as",
    "Birthdays, Anniversaries, etc. This file is handy to follow as you",
    "create the calendar for that month.",
    "",
    "A yearly calendar may also be created with the program, which will calculate",
    "from the year 181O thru 2380. It may be either displayed on the screen or",
    "printed to the printer. Select YEARLY CALENDAR from menu.",
};

// Written on the first page only; the second waits for a key without saying so.
constexpr std::string_view KeyLine =
    "Press [SHIFT] [PRINT] to print this screen or any other key for next screen";

// N is taken from the array, so pages of different lengths share this. Rows count from 1, so
// page[0] goes to row 1 and the 23 lines of the first page end on row 23, clear of the key line on
// row 25.
template <std::size_t N>
void writePage(Screen& screen, const std::array<std::string_view, N>& page) {
  for (std::size_t i = 0; i < N; ++i) {
    screen.locate(static_cast<int>(i) + 1, 1);
    screen.writeText(page[i]);
  }
}

}  // namespace

void showHelpScreens(Platform& platform) {
  Screen& screen = platform.screen();
  screen.clearToMode(ScreenMode::Text);
  writePage(screen, FirstPage);
  // Directly after the first line's text: it is 21 characters long with its trailing space, so the
  // version starts in column 22. Dropping that space would join the two.
  screen.locate(1, static_cast<int>(FirstPage[0].size()) + 1);
  screen.writeText(VersionText);
  screen.showCursor(false);
  screen.locate(25, 1);
  screen.writeText(KeyLine);
  // Any key turns the page, an extended one included: it is taken whole.
  platform.waitKey();
  // The second page has only 15 lines, so without this rows 16 to 25 would still show the first
  // page and its key line.
  screen.clear();
  writePage(screen, SecondPage);
  platform.waitKey();
  screen.setMode(ScreenMode::Graphics);
  screen.clear();
}

}  // namespace jk

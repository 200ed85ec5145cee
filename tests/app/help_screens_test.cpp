/*
 * Plays key scripts through the program without a screen and holds each help page against the
 * exact text stored here. Every script starts with the keys that lead from the main menu to the
 * first page, and its Snap steps keep named screens that are checked once the run is over. The
 * page check compares all 25 rows, so leftovers below a short page fail as surely as a wrong
 * letter. The second test tries several kinds of key and looks at just enough of each screen to
 * tell which one it is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"

namespace jk {
namespace {

using test::runScript;

// These 25 entries fill rows 1 to 25, one each. The comparison is exact, so odd spellings such as
// the letter O in "2.O" belong to the expected text and must not be tidied.
const std::vector<std::string> FirstPage = {
    "J&K Calendar version 2.O",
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
    "",
    "Press [SHIFT] [PRINT] to print this screen or any other key for next screen",
};

// Holds 15 entries; expectPage takes rows 16 to 25 as blank.
const std::vector<std::string> SecondPage = {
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

std::string padded(const std::string& line) {
  // Fills a row out to the 80 columns of the screen: the 8 letters of "EDITING:" get 72 blanks.
  // The line must be no longer than 80 bytes, since the unsigned subtraction would wrap round and
  // ask for an impossible string.
  return line + std::string(80 - line.size(), ' ');
}

void expectPage(const test::HeadlessRun& run, const std::string& snap,
                const std::vector<std::string>& page) {
  EXPECT_EQ(run.screen(snap).mode(), ScreenMode::Text);
  EXPECT_FALSE(run.screen(snap).cursorVisible());
  for (int r = 1; r <= 25; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    // Screen rows count from 1 and the page's entries from 0, so row 25 is entry 24.
    EXPECT_EQ(run.row(snap, r), padded(i < page.size() ? page[i] : "")) << snap << " row " << r;
  }
}

constexpr const char* HelpScreens = "{Right}{Right}{Enter}";

TEST(HelpScreens, ShowsBothPagesExactlyThenTheMenu) {
  // Each snapshot comes before the key that leaves its page, so "two" is taken after one x and
  // "menu" after two.
  const auto run = runScript(std::string(HelpScreens) + "{Snap one}x{Snap two}x{Snap menu}");
  expectPage(run, "one", FirstPage);
  expectPage(run, "two", SecondPage);
  EXPECT_EQ(run.screen("menu").mode(), ScreenMode::Graphics);
  EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10);
  EXPECT_EQ(run.count("beep"), 0);
}

// Every key turns exactly one page: an extended key is taken whole, so its code never turns
// the second page too.
TEST(HelpScreens, AnyKeyTurnsOnePage) {
  for (const char* key : {"{F1}", "{Up}", "{Enter}", "{Esc}", "{F12}", " "}) {
    // If the second half of an extended key counted as another press, "two" would already show the
    // menu and the check of row 1 would fail.
    const auto run = runScript(std::string(HelpScreens) + key + "{Snap two}" + key + "{Snap menu}");
    EXPECT_EQ(run.row("two", 1), padded("EDITING:")) << key;
    EXPECT_EQ(run.find("menu", 3, "►MONTHLY CALENDAR"), 10) << key;
  }
}

}  // namespace
}  // namespace jk

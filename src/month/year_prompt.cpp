#include <string>

#include "month/set_up_prompts.h"
#include "platform/line_input.h"
#include "util/calendar_years.h"
#include "util/number_text.h"

namespace jk {

namespace {

constexpr int PromptRow = 8;
constexpr int PromptWidth = 20;

// The prompt and the entry disappear, also an entry that ran past the usual 20 columns.
void blankPromptRow(Screen& screen) {
  const int reached = screen.cursorRow() == PromptRow ? screen.cursorColumn() : 0;
  const int last = reached > PromptWidth ? reached : PromptWidth;
  for (int column = 1; column <= last; ++column) screen.putCell(PromptRow, column, ' ');
}

}  // namespace

std::int16_t promptCalendarYear(Platform& platform) {
  Screen& screen = platform.screen();
  for (;;) {
    screen.locate(PromptRow, 1);
    // Rounded first, then compared, so that no entry out of range ever reaches the 16-bit field.
    const double year = wholeNumber(inputNumber(platform, "Enter year: "));
    if (year < FirstCalendarYear || year > LastCalendarYear) {
      platform.beep();
      blankPromptRow(screen);
      continue;
    }
    blankPromptRow(screen);
    return static_cast<std::int16_t>(year);
  }
}

}  // namespace jk

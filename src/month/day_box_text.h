#pragma once
#include <string>
#include <vector>

#include "month/month_set_up.h"
#include "platform/screen.h"

namespace jk {

// A text to stand in the box of one day of the month set up.
struct DayBoxText {
  int day = 0;
  std::string text;  // characters of the PC set, one a cell
};

// Writes each text into its day's box on the drawn page, in order, one a line on the box's free
// text rows (the writing lines under the day number; in a box split by a sixth week, the rest of
// the day-number row), clipped at the box's right edge. Texts a box has no line left for are
// left out; days outside the month are ignored.
void writeDayBoxTexts(Screen& screen, const MonthSetUp& month,
                      const std::vector<DayBoxText>& texts);

}  // namespace jk

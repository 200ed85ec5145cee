#pragma once
#include <cstddef>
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

// A day whose box had no line left for some of its texts: their places in the list, in order.
struct HiddenDayTexts {
  int day = 0;
  std::vector<std::size_t> texts;
};

// Writes each text into its day's box on the drawn page, in order, one a line on the box's free
// text rows (the writing lines under the day number; in a box split by a sixth week, the rest of
// the day-number row), clipped at the box's right edge. When a day has more texts than lines, its
// last line ends at the box's right edge with "+N" for the N texts left out, after as much of its
// own text as fits. Days outside the month are ignored. Returns the days with texts left out, in
// the order of the days.
std::vector<HiddenDayTexts> writeDayBoxTexts(Screen& screen, const MonthSetUp& month,
                                             const std::vector<DayBoxText>& texts);

}  // namespace jk

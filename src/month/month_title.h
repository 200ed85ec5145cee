#pragma once
#include <array>
#include <string_view>

#include "platform/graphics_screen.h"

namespace jk {

struct TitlePoint {
  int x = 0;
  int y = 0;
};

// One month's title: its letters, the pen x of each letter (all on y = 15) and one fill seed
// per letter, inside the letter's stroke and never in its hole.
struct MonthTitle {
  std::string_view letters;
  std::array<int, 9> penX;
  std::array<TitlePoint, 9> seeds;
};

// Titles of months 1..12, centred on x = 320 with a pitch of 30 pixels.
extern const std::array<MonthTitle, 12> MonthTitleLayout;

inline constexpr int TitlePenY = 15;

// Draws the month's name in large solid letters at the top of the page.
void drawMonthTitle(GraphicsScreen& graphics, int monthNumber);

}  // namespace jk

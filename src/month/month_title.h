#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "month/letter_glyphs.h"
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

// The columns a title keeps to: right of the picture's corner, left of the cells beside the
// title where the user may write.
inline constexpr int TitleRoomLeft = 186;
inline constexpr int TitleRoomRight = 455;

// One letter of a title as the page places it: its pen x (on TitlePenY) and its fill seed.
struct PlacedLetter {
  LargeLetter letter;
  int penX = 0;
  TitlePoint seed;
};

// The letters of a title written in capitals (UTF-8: A..Z and the accented capitals of the large
// letters), placed as the page draws them: an English month name as MonthTitleLayout has it; any
// other name centred on x = 320 at a pitch of 30 pixels, or as much closer as it takes to stay
// within the title's room (at least 22, so up to 12 letters). A blank keeps a letter's place
// empty. Nothing when a character has no large letter or the name does not fit.
std::optional<std::vector<PlacedLetter>> layOutTitle(std::string_view capitals);

// Draws a title in large solid letters at the top of the page, as layOutTitle places them;
// false, and nothing drawn, for a title it cannot lay out.
bool drawMonthTitle(GraphicsScreen& graphics, std::string_view capitals);

// Draws the month's English name.
void drawMonthTitle(GraphicsScreen& graphics, int monthNumber);

}  // namespace jk

#pragma once
#include <cstdint>
#include <string_view>

#include "app/program_state.h"
#include "platform/platform.h"

namespace jk {

// One row of the month list.
struct MonthChoice {
  std::string_view abbrev;
  std::string_view name;
  std::int16_t number;
  std::int16_t days;  // 0: February, whose length the set-up asks for
};

// Shows the month list and waits for a choice with Enter; the list stays on the screen.
const MonthChoice& pickMonth(Platform& platform);
// Makes the month chosen the current month (February's length is left as it was).
void setCurrentMonth(ProgramState& state, const MonthChoice& month);

// Blanks rows 9..25, columns 1..79.
void clearMenuLowerArea(Screen& screen);
// Blanks rows 8..23, columns 1..15, which also wipes the picker's box.
void clearPickerColumn(Screen& screen);

// The answers to "UNKNOWN": a hint, Enter, and the month counts as not set up. The caller then
// returns to the main menu.
void showFebruaryHint(Platform& platform, ProgramState& state);
void showFirstDayHint(Platform& platform, ProgramState& state);

}  // namespace jk

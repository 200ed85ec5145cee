#pragma once
#include "platform/platform.h"
#include "platform/program_state.h"

namespace jk {

enum class PickerMode { MonthlyCalendar, OccasionDatabase };

// Shows the month list, waits for a choice with Enter and sets the current month. In the
// occasion-database mode it then clears the screen and runs the occasion database for it.
void pickMonth(Platform& platform, ProgramState& state, PickerMode mode);

// Blanks rows 9..25, columns 1..79.
void clearMenuLowerArea(Screen& screen);
// Blanks rows 8..23, columns 1..15, which also wipes the picker's box.
void clearPickerColumn(Screen& screen);

// The answers to "UNKNOWN": a hint, Enter, and the month counts as not set up. The caller then
// returns to the main menu.
void showFebruaryHint(Platform& platform, ProgramState& state);
void showFirstDayHint(Platform& platform, ProgramState& state);

}  // namespace jk

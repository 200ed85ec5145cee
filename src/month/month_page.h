#pragma once
#include "platform/platform.h"
#include "platform/program_state.h"

namespace jk {

// After the set-up: a cleared screen, the picture list, then the page for the month set up.
// Returns when the page is done and the menu is to be drawn again.
void startMonthPage(Platform& platform, const ProgramState& state);

// Draws the page over the chosen picture and hands it to the page editor; returns when the
// user has left the page.
void drawMonthPage(Platform& platform, const ProgramState& state);

// The page itself, over whatever the screen holds: grid, weekday headings, year, title and
// day numbers.
void drawMonthPageLayout(Screen& screen, const ProgramState& state);

}  // namespace jk

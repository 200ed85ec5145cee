#pragma once
#include "occasions/occasion_month.h"
#include "occasions/occasion_table.h"
#include "platform/platform.h"

namespace jk {

// The row where the commands and the editor's questions stand.
inline constexpr int PromptRow = 25;

// Draws the list screen from scratch in the text mode: the title, the four columns of 20
// entries between two separator lines, and the command row.
void showOccasionList(Screen& screen, const OccasionMonth& month, const OccasionTable& table);

// Blanks columns 1 to 79 of the prompt row.
void clearPromptRow(Screen& screen);

}  // namespace jk

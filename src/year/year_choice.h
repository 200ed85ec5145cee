#pragma once
#include "platform/platform.h"
#include "year/year_page.h"

namespace jk {

// "[P] Print     [D] Display      [M] Menu", asked again after a refused key or a failed
// printout. Returns, back in the graphics mode, when the main menu is to be drawn.
void showYearChoice(Platform& platform, const YearPage& page, int year);

}  // namespace jk

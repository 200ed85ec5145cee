#pragma once
#include "platform/platform.h"
#include "year/year_page.h"

namespace jk {

// The page on three text screens, each shown until a key is pressed: the year with the first
// two bands, then the year and the next two, then the year and the last two.
void displayYearPage(Platform& platform, const YearPage& page, int year);

}  // namespace jk

#pragma once
#include "platform/platform.h"
#include "year/year_page.h"

namespace jk {

// Sends the 66 lines to the printer, each ended with CR LF. A printer failure while they go
// out beeps and gives false: the lines already sent stay printed and a new try starts again at
// line 1. True when the whole page went out.
bool printYearPage(Platform& platform, const YearPage& page);

// The printout itself: the 66 lines, each ended with CR LF, as one job on a printer that never
// breaks a line, in the PC character set (a letter it lacks as its plain letter). Throws
// PlatformFailure when the printer fails.
void sendYearPage(Printer& printer, const YearPage& page);

}  // namespace jk

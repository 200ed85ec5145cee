#pragma once
#include <string>
#include <vector>

#include "app/calendar_products.h"
#include "cli/command_line.h"

namespace jk {

// Where a calendar goes: one PDF (-o FILE.pdf, or -o - on standard output), a PNG per month in
// an existing folder (-o DIR), or its PDF to a printer (--printer lp, lp:QUEUE or pdf:DIR).
// Refuses (UsageError) anything else, and a folder or printer that cannot be used, before a page
// is made.
enum class CalendarOutput { Pdf, PngFolder, Printer };
CalendarOutput calendarOutput(const Options& options);

// Writes the calendar: the yearly page's printer bytes first when there are any (upright), then
// the month pages (landscape) into the PDF, written or printed; or each month as YEAR-MM.png
// into the folder.
void writeCalendar(const Options& options, CalendarOutput output, const std::string& yearBytes,
                   const std::vector<MonthPageRequest>& months);

}  // namespace jk

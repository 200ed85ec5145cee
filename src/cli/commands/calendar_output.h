#pragma once
#include <string>
#include <vector>

#include "app/calendar_products.h"
#include "cli/command_line.h"

namespace jk {

// Where a calendar goes: one PDF (-o FILE.pdf, or -o - on standard output) or a PNG per month
// in an existing folder (-o DIR). Refuses (UsageError) anything else, and a folder that cannot
// be written, before a page is made.
enum class CalendarOutput { Pdf, PngFolder };
CalendarOutput calendarOutput(const Options& options);

// Writes the calendar: the yearly page's printer bytes first when there are any (upright), then
// the month pages (landscape) into the PDF; or each month as YEAR-MM.png into the folder.
void writeCalendar(const Options& options, CalendarOutput output, const std::string& yearBytes,
                   const std::vector<MonthPageRequest>& months);

}  // namespace jk

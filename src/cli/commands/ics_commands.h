#pragma once
#include <string>

#include "app/occasion_calendar.h"
#include "cli/command_line.h"

namespace jk {

// jkcal import FILE.ics: the file's yearly all-day events into the month files.
void runImport(const Options& options);

// The line import reports: "added N, already there M, left out K (not yearly), D (not a day of
// its month), E (damaged)", a part that counts 0 left out.
std::string importReportLine(int notYearly, int notADay, int damaged, const ImportReport& report);

// jkcal export -o FILE.ics: the month files' entries as yearly all-day events.
void runExport(const Options& options);

}  // namespace jk

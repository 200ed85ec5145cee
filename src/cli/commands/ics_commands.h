#pragma once
#include <string>

#include "app/occasion_calendar.h"
#include "cli/command_line.h"

namespace jk {

// jkcal import FILE.ics: the file's yearly all-day events into the month files.
void runImport(const Options& options);

// jkcal export -o FILE.ics: the month files' entries as yearly all-day events.
void runExport(const Options& options);

}  // namespace jk

#pragma once
#include "app/calendar_products.h"
#include "cli/command_line.h"

namespace jk {

// The entries a month page gets in its boxes after its month file's (--occasions), from the
// sources the options name beyond the month files: the one place where month and calendar
// learn of them. Empty (no source) when the options name none.
DayEntrySource moreDayEntries(const Options& options);

// Tells on standard error, a line a day, which entries a page's boxes had no room for.
void sayHiddenEntries(const std::vector<HiddenEntries>& hidden);

}  // namespace jk

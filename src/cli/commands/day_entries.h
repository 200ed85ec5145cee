#pragma once
#include "app/calendar_products.h"
#include "cli/command_line.h"

namespace jk {

// The months a command shows: `months` of them from `firstMonth` of `firstYear` on.
struct MonthSpan {
  int firstYear = 0;
  int firstMonth = 1;
  int months = 1;
};

// The entries a month page gets in its boxes after its month file's (--occasions), from the
// sources the options name beyond the month files: the one place where month and calendar
// learn of them. The sources are read now and followed over the months shown, once; a part of
// a file that cannot be read is named on standard error. Empty (no source) when the options
// name none.
DayEntrySource moreDayEntries(const Options& options, MonthSpan shown);

// Tells on standard error, a line a day, which entries a page's boxes had no room for.
void sayHiddenEntries(const std::vector<HiddenEntries>& hidden);

}  // namespace jk

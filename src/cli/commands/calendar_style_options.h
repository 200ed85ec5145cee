#pragma once
#include "frontends/common/options.h"
#include "util/calendar_style.h"

namespace jk {

// The language the environment names for dates: the first of LC_ALL, LC_TIME and LANG that is
// set, as the C library picks it, when the program has names for it; otherwise English.
const CalendarLanguage& environmentLanguage();

// How year, month and calendar lay out their weeks: --lang (or the environment's language),
// --week-numbers, and weeks from Monday with --monday, or in a language other than English
// unless --sunday keeps Sunday. Throws UsageError for an unknown language or --monday with
// --sunday.
CalendarStyle calendarStyle(const Options& options);

}  // namespace jk

#pragma once
#include "util/calendar_language.h"
#include "util/week_start.h"

namespace jk {

// How a printed calendar lays out and names its weeks. The screens keep the default: English,
// weeks from Sunday, no week numbers.
struct CalendarStyle {
  WeekStart weekStart = WeekStart::Sunday;
  const CalendarLanguage* language = &englishLanguage();
  // Each week with the ISO 8601 number of its Monday's week.
  bool weekNumbers = false;
};

}  // namespace jk

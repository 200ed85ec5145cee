/*
 * Turns the language and week options, with the environment as fallback, into one CalendarStyle.
 */
#include "cli/commands/calendar_style_options.h"

#include <cstdlib>

#include "cli/command_line.h"
#include "system/shown_text.h"

namespace jk {

const CalendarLanguage& environmentLanguage() {
  for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first with a value settles it: if its language is
    // unknown the answer is English, and later variables are not tried.
    if (value == nullptr || *value == '\0') continue;
    const CalendarLanguage* language = languageOfLocaleName(value);
    return language ? *language : englishLanguage();
  }
  return englishLanguage();
}

CalendarStyle calendarStyle(const Options& a) {
  if (a.monday && a.sunday) throw UsageError("give --monday or --sunday, not both");
  CalendarStyle style;
  style.language = &environmentLanguage();
  if (!a.lang.empty()) style.language = findCalendarLanguage(a.lang);
  if (!style.language) throw UsageError("--lang: no language '" + cutValue(a.lang) + "'");
  // English is told by its address, so findCalendarLanguage has to return the very object
  // englishLanguage() does.
  const bool mondayFirst = a.monday || (!a.sunday && style.language != &englishLanguage());
  style.weekStart = mondayFirst ? WeekStart::Monday : WeekStart::Sunday;
  style.weekNumbers = a.weekNumbers;
  return style;
}

}  // namespace jk

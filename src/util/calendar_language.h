#pragma once
#include <array>
#include <span>
#include <string_view>

#include "util/week_start.h"

namespace jk {

// The names a printed calendar in one language carries: the months in capitals and the
// weekdays in the short form its calendars head their columns with, in UTF-8. They are the
// program's own, so that a calendar comes out in a language whose locale is not installed.
struct CalendarLanguage {
  std::string_view code;                         // "de"
  std::string_view ownName;                      // "Deutsch", as the web page's form offers it
  std::array<std::string_view, 12> monthNames;   // January first
  std::array<std::string_view, 7> weekdayNames;  // Sunday first, at most three letters each

  std::string_view monthName(int month) const {
    return monthNames[static_cast<std::size_t>(month - 1)];
  }
  // The weekday names from the left column to the right.
  std::array<std::string_view, 7> weekdaysFrom(WeekStart start) const;
};

// The codes, English first, as --lang names its values (a test holds them to the table).
inline constexpr std::string_view LanguageCodes = "en|de|fr|es|it|nl|pt|sv|da|nb|fi";

// Every language, English first, then in the order --help lists them.
std::span<const CalendarLanguage> calendarLanguages();
const CalendarLanguage& englishLanguage();
// The language of a code ("de"), or none.
const CalendarLanguage* findCalendarLanguage(std::string_view code);
// The language a locale's name names ("de_DE.UTF-8", "fr_FR@euro", "nb"), or a browser's
// ("pt-BR"); none for C, POSIX and a language without a table.
const CalendarLanguage* languageOfLocaleName(std::string_view locale);

}  // namespace jk

/*
 * Keeps the calendar's month and weekday names in one constant table and finds a language in it by
 * code or locale name. The lookups hand out references, pointers or a span into that table, which
 * lasts as long as the program, so callers own nothing and free nothing. An unknown language comes
 * back as null, leaving the choice of a fallback to the caller.
 */
#include "util/calendar_language.h"

namespace jk {

namespace {

// English must stay first, since englishLanguage takes entry 0. Months run from January and
// weekdays from Sunday, whatever day the language's own week begins with; weekdaysFrom does the
// reordering.
constexpr CalendarLanguage Languages[] = {
    {"en",
     "English",
     {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
      "OCTOBER", "NOVEMBER", "DECEMBER"},
     {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}},
    {"de",
     "Deutsch",
     {"JANUAR", "FEBRUAR", "MÄRZ", "APRIL", "MAI", "JUNI", "JULI", "AUGUST", "SEPTEMBER", "OKTOBER",
      "NOVEMBER", "DEZEMBER"},
     {"SO", "MO", "DI", "MI", "DO", "FR", "SA"}},
    {"fr",
     "Français",
     {"JANVIER", "FÉVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOÛT", "SEPTEMBRE",
      "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"},
     {"DIM", "LUN", "MAR", "MER", "JEU", "VEN", "SAM"}},
    {"es",
     "Español",
     {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO", "SEPTIEMBRE",
      "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"},
     {"DOM", "LUN", "MAR", "MIÉ", "JUE", "VIE", "SÁB"}},
    {"it",
     "Italiano",
     {"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO", "LUGLIO", "AGOSTO", "SETTEMBRE",
      "OTTOBRE", "NOVEMBRE", "DICEMBRE"},
     {"DOM", "LUN", "MAR", "MER", "GIO", "VEN", "SAB"}},
    {"nl",
     "Nederlands",
     {"JANUARI", "FEBRUARI", "MAART", "APRIL", "MEI", "JUNI", "JULI", "AUGUSTUS", "SEPTEMBER",
      "OKTOBER", "NOVEMBER", "DECEMBER"},
     {"ZO", "MA", "DI", "WO", "DO", "VR", "ZA"}},
    {"pt",
     "Português",
     {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO",
      "OUTUBRO", "NOVEMBRO", "DEZEMBRO"},
     {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"}},
    {"sv",
     "Svenska",
     {"JANUARI", "FEBRUARI", "MARS", "APRIL", "MAJ", "JUNI", "JULI", "AUGUSTI", "SEPTEMBER",
      "OKTOBER", "NOVEMBER", "DECEMBER"},
     {"SÖN", "MÅN", "TIS", "ONS", "TOR", "FRE", "LÖR"}},
    {"da",
     "Dansk",
     {"JANUAR", "FEBRUAR", "MARTS", "APRIL", "MAJ", "JUNI", "JULI", "AUGUST", "SEPTEMBER",
      "OKTOBER", "NOVEMBER", "DECEMBER"},
     {"SØN", "MAN", "TIR", "ONS", "TOR", "FRE", "LØR"}},
    {"nb",
     "Norsk bokmål",
     {"JANUAR", "FEBRUAR", "MARS", "APRIL", "MAI", "JUNI", "JULI", "AUGUST", "SEPTEMBER", "OKTOBER",
      "NOVEMBER", "DESEMBER"},
     {"SØN", "MAN", "TIR", "ONS", "TOR", "FRE", "LØR"}},
    {"fi",
     "Suomi",
     {"TAMMIKUU", "HELMIKUU", "MAALISKUU", "HUHTIKUU", "TOUKOKUU", "KESÄKUU", "HEINÄKUU", "ELOKUU",
      "SYYSKUU", "LOKAKUU", "MARRASKUU", "JOULUKUU"},
     {"SU", "MA", "TI", "KE", "TO", "PE", "LA"}},
};

}  // namespace

// Weekdays count from 1 for Sunday to 7 for Saturday, and weekColumn must give each its own column
// from 1 to 7, or a slot would stay empty or the write leave the array. When Sunday falls in
// column 7, as in a week from Monday, "SUN" goes to names[6].
std::array<std::string_view, 7> CalendarLanguage::weekdaysFrom(WeekStart start) const {
  std::array<std::string_view, 7> names;
  for (int weekday = 1; weekday <= 7; ++weekday) {
    names[static_cast<std::size_t>(weekColumn(weekday, start) - 1)] =
        weekdayNames[static_cast<std::size_t>(weekday - 1)];
  }
  return names;
}

std::span<const CalendarLanguage> calendarLanguages() {
  return Languages;
}

const CalendarLanguage& englishLanguage() {
  return Languages[0];
}

// The match is exact, case included: "de" is found, while "DE" and an empty code give null.
const CalendarLanguage* findCalendarLanguage(std::string_view code) {
  for (const CalendarLanguage& language : Languages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

// "de_AT.UTF-8" is cut at index 2 to "de", and "pt-BR" to "pt". Without a separator the search
// gives npos and substr keeps the whole name, so "fi" works as it is, while "C" matches no entry
// and gives null.
const CalendarLanguage* languageOfLocaleName(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or a browser's language-territory.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  return findCalendarLanguage(code);
}

}  // namespace jk

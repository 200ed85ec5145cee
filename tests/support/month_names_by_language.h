/*
 * A compile-time table that pairs a language code with its twelve month names, so that a test can
 * compare a drawn title in any of the languages listed. Being inline, the one table serves every
 * source file that includes it, and its views point at string literals, which last as long as the
 * program, so copies of a row stay valid.
 */
#pragma once
#include <array>
#include <string_view>

namespace jk::test {

// The month names of the calendar's languages in capitals, as their titles are drawn.
struct LanguageMonthNames {
  std::string_view code;
  // Index 0 is January, so month m of 1 to 12 is names[m - 1]. A view's size counts bytes, not
  // letters: in UTF-8, MÄRZ has 4 letters but 5 bytes, which matters wherever a title's width is
  // worked out from it.
  std::array<std::string_view, 12> names;
};

// clang-format off
inline constexpr std::array<LanguageMonthNames, 11> MonthNamesByLanguage = {{
    {"en", {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST",
            "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"}},
    {"de", {"JANUAR", "FEBRUAR", "MÄRZ", "APRIL", "MAI", "JUNI", "JULI", "AUGUST",
            "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"}},
    {"fr", {"JANVIER", "FÉVRIER", "MARS", "AVRIL", "MAI", "JUIN", "JUILLET", "AOÛT",
            "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"}},
    {"es", {"ENERO", "FEBRERO", "MARZO", "ABRIL", "MAYO", "JUNIO", "JULIO", "AGOSTO",
            "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"}},
    {"it", {"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO", "LUGLIO", "AGOSTO",
            "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"}},
    {"nl", {"JANUARI", "FEBRUARI", "MAART", "APRIL", "MEI", "JUNI", "JULI", "AUGUSTUS",
            "SEPTEMBER", "OKTOBER", "NOVEMBER", "DECEMBER"}},
    {"pt", {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO",
            "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"}},
    {"sv", {"JANUARI", "FEBRUARI", "MARS", "APRIL", "MAJ", "JUNI", "JULI", "AUGUSTI",
            "SEPTEMBER", "OKTOBER", "NOVEMBER", "DECEMBER"}},
    {"da", {"JANUAR", "FEBRUAR", "MARTS", "APRIL", "MAJ", "JUNI", "JULI", "AUGUST",
            "SEPTEMBER", "OKTOBER", "NOVEMBER", "DECEMBER"}},
    {"nb", {"JANUAR", "FEBRUAR", "MARS", "APRIL", "MAI", "JUNI", "JULI", "AUGUST",
            "SEPTEMBER", "OKTOBER", "NOVEMBER", "DESEMBER"}},
    {"fi", {"TAMMIKUU", "HELMIKUU", "MAALISKUU", "HUHTIKUU", "TOUKOKUU", "KESÄKUU", "HEINÄKUU",
            "ELOKUU", "SYYSKUU", "LOKAKUU", "MARRASKUU", "JOULUKUU"}},
}};
// clang-format on

}  // namespace jk::test

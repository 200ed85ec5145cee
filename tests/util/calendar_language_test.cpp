/*
 * Checks the calendar languages both as a table and through the lookups built on it. The first
 * test walks the whole table, holding spelling, length, order and lookup by code to fixed rules;
 * the later ones try chosen cases of weekday order and locale names. Both helpers decode through
 * readUtf8, so lengths count characters and not bytes: MÄRZ is four, though it takes five bytes.
 */
#include "util/calendar_language.h"

#include <gtest/gtest.h>

#include "util/cp437.h"

namespace jk {
namespace {

// readUtf8 moves the position itself, so the loop step only counts. A malformed name gives -1,
// which the lower bound on weekday names turns into a failure.
int characters(std::string_view utf8) {
  int count = 0;
  for (std::size_t at = 0; at < utf8.size(); ++count) {
    if (!readUtf8(utf8, at)) return -1;
  }
  return count;
}

bool capitals(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto u = readUtf8(utf8, at);
    const bool ascii = u && *u >= U'A' && *u <= U'Z';
    // The capitals of Latin-1 run from 0xC0 to 0xDE, with the multiplication sign 0xD7 in their
    // midst; Ä, at 0xC4, passes.
    const bool latin = u && *u >= 0xC0 && *u <= 0xDE && *u != 0xD7;
    if (!ascii && !latin) return false;
  }
  return true;
}

TEST(CalendarLanguage, EveryNameIsInCapitalsAndFitsItsPlace) {
  for (const CalendarLanguage& language : calendarLanguages()) {
    for (std::string_view name : language.monthNames) {
      EXPECT_TRUE(capitals(name)) << language.code << " " << name;
      // The longest, SEPTIEMBRE, has ten letters.
      EXPECT_LE(characters(name), 10) << language.code << " " << name;
    }
    for (std::string_view name : language.weekdayNames) {
      EXPECT_TRUE(capitals(name)) << language.code << " " << name;
      EXPECT_GE(characters(name), 2) << language.code << " " << name;
      EXPECT_LE(characters(name), 3) << language.code << " " << name;
    }
    // Compares addresses: the lookup must give the table's own entry, so two entries sharing a
    // code could not both pass.
    EXPECT_EQ(findCalendarLanguage(language.code), &language);
  }
  EXPECT_EQ(calendarLanguages().size(), 11u);
  std::string codes;
  for (const CalendarLanguage& language : calendarLanguages()) {
    (codes += codes.empty() ? "" : "|") += language.code;
  }
  EXPECT_EQ(codes, LanguageCodes);
  EXPECT_EQ(&englishLanguage(), &calendarLanguages()[0]);
  EXPECT_EQ(englishLanguage().monthName(3), "MARCH");
  EXPECT_EQ(findCalendarLanguage("de")->monthName(3), "MÄRZ");
  EXPECT_EQ(findCalendarLanguage("fi")->monthName(7), "HEINÄKUU");
  EXPECT_EQ(findCalendarLanguage("xx"), nullptr);
  EXPECT_EQ(findCalendarLanguage("DE"), nullptr);
  EXPECT_EQ(findCalendarLanguage(""), nullptr);
}

TEST(CalendarLanguage, WeekdaysFromSundayOrMonday) {
  const CalendarLanguage& german = *findCalendarLanguage("de");
  using Names = std::array<std::string_view, 7>;
  EXPECT_EQ(german.weekdaysFrom(WeekStart::Monday),
            (Names{"MO", "DI", "MI", "DO", "FR", "SA", "SO"}));
  EXPECT_EQ(german.weekdaysFrom(WeekStart::Sunday),
            (Names{"SO", "MO", "DI", "MI", "DO", "FR", "SA"}));
  EXPECT_EQ(englishLanguage().weekdaysFrom(WeekStart::Sunday),
            (Names{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}));
}

TEST(CalendarLanguage, TheLanguageOfALocaleOrABrowser) {
  // The part before the region, encoding or modifier decides, and it must match whole: deu is not
  // taken for de.
  const struct {
    const char* locale;
    const char* code;  // none: nullptr
  } cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de_AT", "de"},
      {"fr_FR@euro", "fr"},
      {"nb_NO.UTF-8", "nb"},
      {"fi", "fi"},
      {"pt-BR", "pt"},
      {"en_US.UTF-8", "en"},
      {"sv_SE.ISO-8859-1", "sv"},
      {"C.UTF-8", nullptr},
      {"C", nullptr},
      {"POSIX", nullptr},
      {"", nullptr},
      {"ja_JP.UTF-8", nullptr},
      {"nn_NO.UTF-8", nullptr},
      {"deu", nullptr},
  };
  for (const auto& c : cases) {
    const CalendarLanguage* language = languageOfLocaleName(c.locale);
    if (!c.code) {
      EXPECT_EQ(language, nullptr) << c.locale;
    } else {
      // ASSERT leaves the test on a null result, before the next line would read through it.
      ASSERT_NE(language, nullptr) << c.locale;
      EXPECT_EQ(language->code, c.code) << c.locale;
    }
  }
}

}  // namespace
}  // namespace jk

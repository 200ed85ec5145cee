/*
 * Runs jkcal commands and checks their output, error text and exit status for page languages and
 * week numbers. The language comes from --lang or from the locale variables, and the tests search
 * the page for month names and weekday rows. An English page is the yardstick for the days, so a
 * translation may change headings but not the layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/changed_environment.h"
#include "support/run_command.h"

namespace jk {
namespace {

using test::runJkcal;

// The locale variables for one test, put back after it.
using LocaleEnvironment = test::EnvironmentTest;

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(LanguageCommands, EveryLanguageKeepsTheDaysOfTheEnglishPage) {
  // Both pages ask for --monday because the week start can follow the language, which would shift
  // the day columns.
  const auto english = runJkcal({"year", "2027", "--monday"});
  ASSERT_EQ(english.status, 0) << english.err;
  const struct {
    const char* code;
    std::vector<std::string> names;
  } cases[] = {
      {"de", {"JANUAR", "MÄRZ", "DEZEMBER", " MO  DI  MI  DO  FR  SA  SO "}},
      {"fr", {"FÉVRIER", "AOÛT", "LUN MAR MER JEU VEN SAM DIM "}},
      {"es", {"SEPTIEMBRE", "MIÉ", "SÁB"}},
      {"it", {"GENNAIO"}},
      {"nl", {"MAART"}},
      {"pt", {"MARÇO"}},
      {"sv", {"AUGUSTI", "LÖR"}},
      {"da", {"MARTS", "LØR"}},
      {"nb", {"DESEMBER"}},
      {"fi", {"HEINÄKUU", "MAALISKUU"}},
  };
  for (const auto& c : cases) {
    const auto run = runJkcal({"year", "2027", "--monday", "--lang", c.code});
    ASSERT_EQ(run.status, 0) << c.code << ": " << run.err;
    for (const std::string& name : c.names) EXPECT_TRUE(holds(run.out, name)) << c.code << name;
    // Line by line, the week lines are the English page's.
    std::size_t at = 0, englishAt = 0;
    for (int n = 1; n <= 66; ++n) {
      const std::size_t end = run.out.find('\n', at);
      const std::size_t englishEnd = english.out.find('\n', englishAt);
      ASSERT_NE(end, std::string::npos);
      const std::string line = run.out.substr(at, end - at);
      const std::string englishLine = english.out.substr(englishAt, englishEnd - englishAt);
      if (n < 3 || n > 62 || (n - 3) % 10 >= 2) {
        EXPECT_EQ(line, englishLine) << c.code << n;
      }
      at = end + 1;
      englishAt = englishEnd + 1;
    }
  }
}

TEST(LanguageCommands, ThePrinterBytesAreThePcSet) {
  const auto run = runJkcal({"year", "2027", "--lang", "fr", "--crlf"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(holds(run.out, " AOUT "));
  // É is the single byte 0x90 here, not two UTF-8 bytes. The escape ends at V, which is no hex
  // digit.
  EXPECT_TRUE(holds(run.out, "F\x90VRIER"));
  EXPECT_TRUE(holds(run.out, "\r\n"));
}

TEST_F(LocaleEnvironment, TheEnvironmentNamesTheLanguage) {
  set("LC_ALL", nullptr);
  set("LC_TIME", nullptr);
  set("LANG", "de_DE.UTF-8");  // not installed here: the program's own names serve
  auto run = runJkcal({"year", "2027"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(holds(run.out, "MÄRZ"));
  EXPECT_TRUE(holds(run.out, " MO  DI  MI  DO  FR  SA  SO ")) << "weeks from Monday";
  // An explicit week start overrides the one the language brings.
  run = runJkcal({"year", "2027", "--sunday"});
  EXPECT_TRUE(holds(run.out, " SO  MO  DI  MI  DO  FR  SA "));
  set("LC_TIME", "fr_FR.UTF-8");  // before LANG
  EXPECT_TRUE(holds(runJkcal({"year", "2027"}).out, "FÉVRIER"));
  set("LC_ALL", "C.UTF-8");  // before both
  run = runJkcal({"year", "2027"});
  EXPECT_TRUE(holds(run.out, "MARCH"));
  EXPECT_TRUE(holds(run.out, "SUN MON TUE"));
  EXPECT_EQ(run.out, runJkcal({"year", "2027", "--lang", "en"}).out);
}

TEST(LanguageCommands, AnUnknownLanguageIsOneLineAndExitStatus2) {
  // Besides an unknown code, these cover an upper-case code, two week starts at once, and --lang
  // given to sheet.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"year", "2027", "--lang", "xx"},
        {"month", "2027", "3", "--lang=DE", "-o", "-"},
        {"year", "2027", "--monday", "--sunday"},
        {"sheet", "3", "--lang", "de"}}) {
    const auto run = runJkcal(args);
    EXPECT_EQ(run.status, 2) << args[2];
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(WeekNumberCommands, TheYearPageShowsWeek53WhereThereIsOne) {
  const auto run = runJkcal({"year", "2027", "--monday", "--week-numbers"});
  ASSERT_EQ(run.status, 0) << run.err;
  // 1 January 2027 is a Friday in ISO week 53 of 2026. Monday to Thursday stay blank, four columns
  // a day, which makes 16 of the 20 spaces.
  EXPECT_TRUE(holds(run.out, "\n  53" + std::string(20, ' ') + "1   2   3 "));
  EXPECT_TRUE(holds(run.out, "  52 "));
  const auto year2025 = runJkcal({"year", "2025", "--monday", "--week-numbers"});
  EXPECT_FALSE(holds(year2025.out, "53")) << "2025 has no week 53";
}

}  // namespace
}  // namespace jk

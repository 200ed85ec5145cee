/*
 * Parses key scripts and checks the steps that come out, as well as the scripts that must be
 * refused. A step holds a key, a wait, a snapshot or a screen dump, and comes in the order of the
 * text. Refusals arrive as ScriptError, whose message is checked for its length and for naming the
 * character at fault.
 */
#include "frontends/headless/key_script.h"

#include <gtest/gtest.h>

namespace jk {
namespace {

Key keyAt(const std::vector<ScriptStep>& steps, std::size_t i) {
  // Throws if the step is missing or is not a key, which fails the test.
  return std::get<ScriptKey>(steps.at(i)).key;
}

TEST(KeyScript, CharactersNamesAndBraces) {
  // The lower-case {up} works like {Up}, {{ stands for one brace, and the line feed makes no step,
  // which leaves nine.
  const auto steps = parseKeyScript("a{Enter}{up}{F12}{Chr 7}{Ext 59}{{\né►");
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_EQ(keyAt(steps, 0), Key::character('a'));
  EXPECT_EQ(keyAt(steps, 1), Key::character(13));
  EXPECT_EQ(keyAt(steps, 2), Key::extended(72));
  EXPECT_EQ(keyAt(steps, 3), Key::extended(134));
  EXPECT_EQ(keyAt(steps, 4), Key::character(7));
  EXPECT_EQ(keyAt(steps, 5), Key::extended(59));
  EXPECT_EQ(keyAt(steps, 6), Key::character('{'));
  EXPECT_EQ(keyAt(steps, 7), Key::character(0x82));  // é
  EXPECT_EQ(keyAt(steps, 8), Key::character(16));
}

TEST(KeyScript, WaitSnapAndDump) {
  const auto steps = parseKeyScript("{Wait 5}{Snap menu-1_a}{PrtSc}");
  EXPECT_EQ(std::get<ScriptWait>(steps.at(0)).ticks, 5);
  EXPECT_EQ(std::get<ScriptSnap>(steps.at(1)).name, "menu-1_a");
  EXPECT_TRUE(std::holds_alternative<ScriptDump>(steps.at(2)));
}

TEST(KeyScript, BadScriptsAreRefused) {
  // {Chr 256} is one past a byte, the bytes E2 82 AC are a valid character with no PC equivalent,
  // and FF is not UTF-8 at all.
  for (const char* bad : {"{Snap final}", "{Snap a b}", "{Snap ../x}", "{Snap}", "{Nope}",
                          "{Chr 256}", "{Wait -1}", "{Enter", "\xE2\x82\xAC", "\xFF"}) {
    EXPECT_THROW(parseKeyScript(bad), ScriptError) << bad;
  }
}

// A huge bad name is quoted cut short, not whole.
TEST(KeyScript, AHugeBadNameIsCutInTheMessage) {
  const std::string huge(100'000, '9');
  for (const std::string& bad : {"{" + huge + "}", "{Wait " + huge + "}", "{Snap /" + huge + "}"}) {
    try {
      parseKeyScript(bad);
      // Reached only when nothing was thrown.
      FAIL() << "refused";
    } catch (const ScriptError& e) {
      EXPECT_LT(std::string(e.what()).size(), 300u);
      EXPECT_NE(std::string(e.what()).find("..."), std::string::npos);
    }
  }
}

TEST(KeyScript, AnUnmappableCharacterIsNamedByItsCodePoint) {
  try {
    parseKeyScript("ab\xE2\x82\xAC");
    FAIL() << "the euro sign has no PC equivalent";
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("(U+20AC)"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace jk

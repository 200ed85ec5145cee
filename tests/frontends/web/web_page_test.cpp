#include <gtest/gtest.h>

#include "frontends/web/print_page.h"
#include "frontends/web/web_key_map.h"
#include "printing/layout/locale_paper.h"

namespace jk {
namespace {

struct BrowserKeyCase {
  const char* key;  // KeyboardEvent.key
  KeyModifiers modifiers;
  KeyPress expected;
};

TEST(BrowserKeyMap, GivesTheWindowsCodesForThePagesKeys) {
  const KeyModifiers none;
  const KeyModifiers ctrl{.ctrl = true};
  const KeyModifiers alt{.alt = true};
  const KeyModifiers shift{.shift = true};
  const KeyModifiers altGr{.ctrl = true, .alt = true};
  const BrowserKeyCase cases[] = {
      {"ArrowUp", none, KeyPress::of(Key::extended(keys::Up))},
      {"ArrowDown", none, KeyPress::of(Key::extended(keys::Down))},
      {"ArrowLeft", none, KeyPress::of(Key::extended(keys::Left))},
      {"ArrowRight", none, KeyPress::of(Key::extended(keys::Right))},
      {"Home", none, KeyPress::of(Key::extended(keys::Home))},
      {"End", none, KeyPress::of(Key::extended(keys::End))},
      {"PageUp", none, KeyPress::of(Key::extended(keys::PgUp))},
      {"PageDown", none, KeyPress::of(Key::extended(keys::PgDn))},
      {"Insert", none, KeyPress::of(Key::extended(keys::Ins))},
      {"Delete", none, KeyPress::of(Key::extended(keys::Del))},
      {"Enter", none, KeyPress::of(Key::character(keys::Enter))},
      {"Backspace", none, KeyPress::of(Key::character(keys::Backspace))},
      {"Escape", none, KeyPress::of(Key::character(keys::Escape))},
      {"Tab", none, KeyPress::of(Key::character(keys::Tab))},
      {"F1", none, KeyPress::of(Key::extended(59))},
      {"F10", none, KeyPress::of(Key::extended(68))},
      {"F1", shift, KeyPress::of(Key::extended(84))},
      {"F10", ctrl, KeyPress::of(Key::extended(103))},
      {"F2", alt, KeyPress::of(Key::extended(105))},
      {"F11", none, KeyPress::fullScreen()},
      {"Enter", alt, KeyPress::fullScreen()},
      {"F12", none, KeyPress::dump()},
      {"PrintScreen", none, KeyPress::dump()},
      {"w", ctrl, KeyPress::of(Key::character(23))},
      {"C", ctrl, KeyPress::of(Key::character(3))},
      {"a", none, KeyPress::of(Key::character('a'))},
      {"Z", shift, KeyPress::of(Key::character('Z'))},
      {" ", none, KeyPress::of(Key::character(' '))},
      {"é", none, KeyPress::of(Key::character(130))},
      {"Ä", shift, KeyPress::of(Key::character(142))},
      {"@", altGr, KeyPress::of(Key::character('@'))},  // AltGr where it reports Ctrl+Alt
      {"€", none, KeyPress::ignored()},                 // no PC equivalent: dropped
      {"a", alt, KeyPress::ignored()},                  // the browser's menus
      {"1", ctrl, KeyPress::ignored()},
      {"Shift", shift, KeyPress::ignored()},
      {"Dead", none, KeyPress::ignored()},
      {"F13", none, KeyPress::ignored()},
      {"Unidentified", none, KeyPress::ignored()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mapBrowserKey(c.key, c.modifiers), c.expected) << c.key;
  }
}

TEST(PrintPage, LaysAJobOutOnWholeSheetsWithThePcCharactersInUnicode) {
  // A quote, a backslash and a full block, then a form feed to a second sheet.
  const std::string json = printPageJson("A\"B\\\xdb\r\n\x0cX\r\n", PaperSize::Letter);
  EXPECT_NE(json.find("\"pages\":[[\"A\\\"B\\\\\u2588\""), std::string::npos) << json;
  EXPECT_NE(json.find("],[\"X\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"paper\":[612,792]"), std::string::npos) << json;
  // Each sheet holds all 66 of its lines: 2 sheets, 65 separators each.
  std::size_t lines = 0;
  for (std::size_t at = json.find("\"pages\""); at < json.size(); ++at) lines += json[at] == ',';
  EXPECT_EQ(lines, 2 * 65 + 1);
}

TEST(PrintPage, TakesThePaperOfTheBrowsersLanguage) {
  EXPECT_EQ(paperOfLocaleName("en-US"), PaperSize::Letter);
  EXPECT_EQ(paperOfLocaleName("de-DE"), PaperSize::A4);
  EXPECT_EQ(paperOfLocaleName("en"), std::nullopt);  // no place: the page prints on Letter
}

TEST(PrintPage, PlacesAScreenDumpAsThePdfPrinterDoes) {
  // A graphics screen on a landscape sheet, a text screen upright.
  EXPECT_EQ(picturePageJson(PaperSize::A4, ScreenMode::Graphics).rfind("{\"paper\":[841.89", 0), 0u)
      << picturePageJson(PaperSize::A4, ScreenMode::Graphics);
  EXPECT_EQ(picturePageJson(PaperSize::Letter, ScreenMode::Text),
            "{\"paper\":[612,792],\"content\":[18,18,576,432]}");
}

}  // namespace
}  // namespace jk

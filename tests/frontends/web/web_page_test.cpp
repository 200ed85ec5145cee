#include <gtest/gtest.h>

#include <algorithm>

#include "frontends/web/print_page.h"
#include "frontends/web/screen_text.h"
#include "printing/layout/locale_paper.h"

namespace jk {
namespace {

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

TEST(ScreenText, ReadsTheRowsAndTheCaptionOfTheDrawnPictures) {
  Screen screen;
  screen.setMode(ScreenMode::Graphics);
  screen.locate(1, 1);
  screen.writeNumber(1987);
  screen.locate(3, 10);
  screen.writeText("Ann \x82t\xe9");  // e acute and Theta, in the PC's characters
  screen.putCell(5, 1, 0xc4);         // a box line: read as a blank
  screen.graphics().drawLine(0, 190, 639, 190);
  screen.setCaption("MARCH 1987, the picture ROSE");
  const std::string text = screenText(makeFrame(screen));
  const std::string expected = "MARCH 1987, the picture ROSE\n 1987\n\n         Ann \u00e9t\u0398";
  EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
  // 25 rows after the caption; the crossed-out row matches no character and reads blank.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  screen.clear();
  EXPECT_EQ(screenText(makeFrame(screen)), std::string(24, '\n'));
}

TEST(ScreenText, ReadsNumbersWrittenWithTheLetterOAsNumbers) {
  Screen screen;
  screen.setMode(ScreenMode::Text);
  screen.locate(1, 1);
  screen.writeText("1O 2O 3O 181O-238O 1-8O OCTOBER O1 KO2 2OX");
  screen.locate(2, 1);
  screen.writeText("1O");
  EXPECT_EQ(screenText(makeFrame(screen)).substr(0, 46),
            "10 20 30 1810-2380 1-80 OCTOBER O1 KO2 2OX\n10\n");
}

}  // namespace
}  // namespace jk

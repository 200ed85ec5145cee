/*
 * Checks how a paper size is chosen and how page images are placed on it. The choice goes through
 * PAPERSIZE, the file named by PAPERCONF, /etc/papersize and the locale in that order, and falls
 * back to Letter. systemPaperSources gathers these from the environment, and choosePaper can be
 * tested on hand-made sources without it. The layout tests work in points, 72 to the inch, and
 * leave at least 18 points on each side.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "printing/layout/page_layout.h"
#include "printing/layout/paper_size.h"
#include "printing/system_paper.h"
#include "support/changed_environment.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

constexpr auto Letter = PaperSize::Letter;
constexpr auto A4 = PaperSize::A4;

TEST(PaperChoice, TakesTheFirstSourceThatNamesAKnownPaper) {
  // A source left out of an initializer is absent, which differs from one that is present but
  // empty or names an unknown paper; in each case the next source is asked.
  struct Case {
    PaperSources sources;
    PaperSize expected;
  };
  const Case cases[] = {
      {{}, Letter},
      {{.papersize = "a4"}, A4},
      {{.papersize = "A4", .etcPapersize = "letter\n"}, A4},
      {{.papersize = "legal", .etcPapersize = "a4\n"}, A4},  // unknown: the next source says
      {{.paperconf = "# the office\nletter\n", .etcPapersize = "a4\n"}, Letter},
      {{.etcPapersize = "# Debian's libpaper\n\n  a4   # ISO\n", .localePaper = Letter}, A4},
      {{.etcPapersize = "", .localePaper = A4}, A4},
      {{.localePaper = Letter}, Letter},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(choosePaper(c.sources), c.expected)
        << c.sources.papersize.value_or("-") << " / " << c.sources.paperconf.value_or("-") << " / "
        << c.sources.etcPapersize.value_or("-");
  }
}

// US, CA and MX give Letter and the other territories here A4. A name without a territory gives no
// answer, so the final default can apply.
TEST(PaperChoice, ALocaleNamesItsPaperByItsTerritory) {
  EXPECT_EQ(paperOfLocaleName("en_US.UTF-8"), Letter);
  EXPECT_EQ(paperOfLocaleName("fr_CA"), Letter);
  EXPECT_EQ(paperOfLocaleName("es_MX.utf8"), Letter);
  EXPECT_EQ(paperOfLocaleName("en_GB.UTF-8"), A4);
  EXPECT_EQ(paperOfLocaleName("de_DE@euro"), A4);
  EXPECT_EQ(paperOfLocaleName("C.UTF-8"), std::nullopt);  // says A4 for everyone: no place
  EXPECT_EQ(paperOfLocaleName("POSIX"), std::nullopt);
  EXPECT_EQ(paperOfLocaleName("en"), std::nullopt);
}

// Sets environment variables for one test and puts the old values back.
using Environment = test::EnvironmentTest;

TEST_F(Environment, TheSystemSourcesComeFromTheVariablesTheFileAndTheLocale) {
  const test::TempFolder own("paperconf");
  const fs::path conf = own.put("papersize", "letter\n");
  set("PAPERSIZE", "A4");
  set("PAPERCONF", conf.c_str());
  set("LC_ALL", "en_US.UTF-8");
  PaperSources sources = systemPaperSources();
  EXPECT_EQ(sources.papersize, "A4");
  // The source holds the file's contents, line end included, not its path; choosePaper does the
  // parsing.
  EXPECT_EQ(sources.paperconf, "letter\n");
  EXPECT_EQ(sources.localePaper, Letter);
  EXPECT_EQ(systemPaper(), A4);

  set("PAPERSIZE", nullptr);
  EXPECT_EQ(systemPaper(), Letter);  // PAPERCONF comes before /etc/papersize

  set("PAPERCONF", (conf.string() + "-missing").c_str());
  set("LC_ALL", nullptr);
  set("LC_PAPER", "de_DE.UTF-8");
  // A missing file counts as no source rather than an error. LC_PAPER is seen only because LC_ALL,
  // which outranks it, has been cleared.
  sources = systemPaperSources();
  EXPECT_EQ(sources.paperconf, std::nullopt);
  EXPECT_EQ(sources.localePaper, A4);

  set("LC_PAPER", nullptr);
  set("LANG", "C.UTF-8");
  EXPECT_EQ(systemPaperSources().localePaper, std::nullopt);
}

TEST(PageLayout, ATextPageImageFitsInsideTheQuarterInchMarginCentred) {
  const PageLayout letter = textPageLayout(Letter);  // limited by the height
  EXPECT_DOUBLE_EQ(letter.pageWidth, 612);
  EXPECT_DOUBLE_EQ(letter.pageHeight, 792);
  EXPECT_DOUBLE_EQ(letter.content.y, 18);
  EXPECT_DOUBLE_EQ(letter.content.height, 756);
  // The image is 576 by 792 and the room 576 by 756, so the height sets the scale: 756/792 makes
  // the width about 549.8 and the left edge about 31.1.
  EXPECT_DOUBLE_EQ(letter.content.width, 576 * 756.0 / 792);
  EXPECT_DOUBLE_EQ(letter.content.x, (612 - letter.content.width) / 2);

  const PageLayout a4 = textPageLayout(A4);  // limited by the width
  EXPECT_NEAR(a4.pageWidth, 595.276, 0.001);
  EXPECT_NEAR(a4.pageHeight, 841.890, 0.001);
  EXPECT_DOUBLE_EQ(a4.content.x, 18);
  EXPECT_DOUBLE_EQ(a4.content.width, a4.pageWidth - 36);
  // Here the room is about 559.3 wide, a scale of 0.971. The height becomes about 769.0, leaving
  // about 36.4 above and below.
  EXPECT_DOUBLE_EQ(a4.content.height, 792 * a4.content.width / 576);
  EXPECT_DOUBLE_EQ(a4.content.y, (a4.pageHeight - a4.content.height) / 2);
}

TEST(PageLayout, AGraphicsScreenGoesLandscapeAsLargeAsFitsAndATextScreenUpright) {
  const PageLayout letter = picturePageLayout(Letter, ScreenMode::Graphics);
  EXPECT_DOUBLE_EQ(letter.pageWidth, 792);
  EXPECT_DOUBLE_EQ(letter.pageHeight, 612);
  EXPECT_DOUBLE_EQ(letter.content.x, 18);  // the width is the limit: 10.5 x 7.875 in
  // At 4:3 a width of 756 needs a height of 567, which fits the 576 available.
  EXPECT_DOUBLE_EQ(letter.content.width, 756);
  EXPECT_DOUBLE_EQ(letter.content.height, 567);
  EXPECT_DOUBLE_EQ(letter.content.y, (612 - 567) / 2.0);

  const PageLayout a4 = picturePageLayout(A4, ScreenMode::Graphics);
  EXPECT_GT(a4.pageWidth, a4.pageHeight);
  EXPECT_DOUBLE_EQ(a4.content.y, 18);  // the height is the limit
  EXPECT_DOUBLE_EQ(a4.content.height, a4.pageHeight - 36);
  // The full width of about 805.9 would need a height of 604.4, but only 559.3 is free. The height
  // therefore decides, and the width becomes about 745.7.
  EXPECT_DOUBLE_EQ(a4.content.width, a4.content.height * 4 / 3);
  EXPECT_DOUBLE_EQ(a4.content.x, (a4.pageWidth - a4.content.width) / 2);

  const PageLayout text = picturePageLayout(Letter, ScreenMode::Text);
  EXPECT_DOUBLE_EQ(text.pageWidth, 612);
  EXPECT_DOUBLE_EQ(text.pageHeight, 792);
  EXPECT_DOUBLE_EQ(text.content.x, 18);
  // A text screen sits at the top margin and is not centred down the page; centring would give 180
  // here.
  EXPECT_DOUBLE_EQ(text.content.y, 18);
  EXPECT_DOUBLE_EQ(text.content.width, 576);
  EXPECT_DOUBLE_EQ(text.content.height, 432);
}

}  // namespace
}  // namespace jk

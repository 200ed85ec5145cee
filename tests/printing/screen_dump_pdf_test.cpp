#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "month/month_scripts.h"
#include "platform/screen_image.h"
#include "support/changed_environment.h"
#include "support/headless_run.h"
#include "support/pdf_reader.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

class DumpFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::popplerAvailable()) GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh)";
  }
  test::HeadlessRun dump(const std::string& keys) {
    test::RunOptions options;
    options.printer = "pdf:" + folder_.string();
    options.paper = PaperSize::Letter;
    return test::runScript(keys, options);
  }
  test::TempFolder own_{"pdf"};
  const fs::path folder_ = own_.path();
};

// Black runs along one row of the page: where each starts and how wide it is.
std::vector<std::pair<int, int>> blackRuns(const test::GreyPage& page, int y) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < page.width; ++x) {
    if (page.at(x, y) != 0) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == x) {
      ++runs.back().second;
    } else {
      runs.push_back({x, 1});
    }
  }
  return runs;
}

// Lit runs along one row of the screen.
std::vector<std::pair<int, int>> litRuns(const ScreenPixels& pixels, int y) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < GraphicsScreen::Width; ++x) {
    if (!pixels[static_cast<std::size_t>(y) * GraphicsScreen::Width + x]) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == x) {
      ++runs.back().second;
    } else {
      runs.push_back({x, 1});
    }
  }
  return runs;
}

TEST_F(DumpFolder, AMonthPagePrintsLandscapeAsLargeAsThePaperAllowsWithSharpPixels) {
  const auto run = dump(test::toMonthPage(3, 1) + "{Enter}{PrtSc}{Snap page}");
  ASSERT_EQ(run.count("dump"), 1);
  const fs::path pdf = folder_ / "jkcal-screen-001.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_NE(run.events().find("printed the screen to " + pdf.string()), std::string::npos);

  const test::PdfText text = test::pdfText(pdf);
  ASSERT_EQ(text.pageWidths.size(), 1u);
  EXPECT_DOUBLE_EQ(text.pageWidths[0], 792);  // Letter, turned
  EXPECT_DOUBLE_EQ(text.pageHeights[0], 612);

  constexpr int Dpi = 150;
  const test::GreyPage page = test::renderPdfPage(pdf, Dpi);
  ASSERT_EQ(page.width, 1650);
  ASSERT_EQ(page.height, 1275);
  std::set<int> levels(page.pixels.begin(), page.pixels.end());
  EXPECT_EQ(levels, (std::set<int>{0, 255})) << "pixels are sharp: no grey smoothing";

  // The grid's outer lines reach within half an inch of the left and right margins.
  const test::InkBox ink = test::inkBox(page);
  const double margin = Dpi / 4.0;
  const double halfInch = Dpi / 2.0;
  EXPECT_GE(ink.left, margin - 1);
  EXPECT_LE(ink.left, margin + halfInch);
  EXPECT_LE(ink.right, page.width - margin);
  EXPECT_GE(ink.right, page.width - margin - halfInch);
  EXPECT_GE(ink.top, margin - 1);
  EXPECT_LE(ink.bottom, page.height - margin);

  // Across the last week row, below its numbers, only the grid's upright lines are inked: each
  // stands where the screen has it, as wide as its screen pixels (2.46 printer dots each at 150
  // dpi), give or take a dot.
  const double dotsPerPixel = 756.0 / 640 * Dpi / 72;
  const int screenRow = 195;
  const int y = static_cast<int>((22.5 + 567.0 * (screenRow + 0.5) / 200) * Dpi / 72);
  const auto printed = blackRuns(page, y);
  const auto shown = litRuns(renderScreen(run.screen("page")), screenRow);
  ASSERT_EQ(printed.size(), shown.size()) << "at row " << y;
  ASSERT_EQ(shown.size(), 8u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_NEAR(printed[i].first, 18 * Dpi / 72.0 + shown[i].first * dotsPerPixel, 1.5) << i;
    EXPECT_NEAR(printed[i].second, shown[i].second * dotsPerPixel, 1.5) << i;
  }
}

TEST_F(DumpFolder, ATextScreenPrintsUprightAcrossTheTopOfThePage) {
  const auto run = dump("{Down}{Enter}1987{Enter}{PrtSc}");  // the yearly calendar's choice
  ASSERT_EQ(run.count("dump"), 1);
  const fs::path pdf = folder_ / "jkcal-screen-001.pdf";
  const test::PdfText text = test::pdfText(pdf);
  ASSERT_EQ(text.pageWidths.size(), 1u);
  EXPECT_DOUBLE_EQ(text.pageWidths[0], 612);
  EXPECT_DOUBLE_EQ(text.pageHeights[0], 792);
  const test::InkBox ink = test::inkBox(test::renderPdfPage(pdf, 72));
  ASSERT_FALSE(ink.empty);
  EXPECT_GE(ink.top, 18);
  EXPECT_LT(ink.bottom, 18 + 432);  // 4:3 across the 8 in between the margins
}

TEST(HeadlessDump, WithTheDefaultPrinterOnlyThePictureIsSaved) {
  const auto run = test::runScript("{PrtSc}");
  EXPECT_EQ(run.count("dump"), 1);
  EXPECT_TRUE(fs::exists(run.outDir / "jkcal-screen-001.png"));
  EXPECT_NE(run.events().find("screen saved as " + (run.outDir / "jkcal-screen-001.png").string()),
            std::string::npos);
  EXPECT_EQ(run.events().find("printed"), std::string::npos);
  EXPECT_EQ(run.printerBytes(), "");
}

// A page that cannot be printed is said, and the program goes on as with the other hosts' dumps.
TEST(HeadlessDump, APageTheSpoolerCannotTakeIsSaidAndTheRunGoesOn) {
  const test::TempFolder noSpooler("path");
  test::ChangedEnvironment environment;
  environment.set("PATH", noSpooler.string().c_str());
  test::RunOptions options;
  options.printer = "lp";
  const auto run = test::runScript("{PrtSc}{Snap menu}", options);
  EXPECT_EQ(run.count("dump"), 1);
  EXPECT_NE(run.events().find("screen dump failed: "), std::string::npos) << run.events();
  EXPECT_EQ(run.text("menu", 3, 10, 17), "►MONTHLY CALENDAR");
  EXPECT_EQ(run.endReason(), "script-exhausted");
}

}  // namespace
}  // namespace jk

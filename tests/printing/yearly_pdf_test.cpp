/*
 * Prints the 1987 year page to a PDF through a headless run of the program, once per paper size,
 * and checks the sheet in two ways. The words and their positions are read back from the PDF and
 * laid on a grid of 66 text lines, which must equal the expected page. The page is then rendered
 * to pixels, and the box around its ink must stay clear of the margin.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "printing/layout/page_layout.h"
#include "support/headless_run.h"
#include "support/pdf_reader.h"
#include "support/temp_folder.h"
#include "year/expected_year_page.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

// On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is erased.
std::string trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The page's 66 lines put back together from where each word stands on the sheet: its line from
// its middle, its column from its left edge.
std::vector<std::string> linesOnThePage(const test::PdfText& text, const PageLayout& layout) {
  const double scale = layout.content.width / PageImageWidth;
  std::vector<std::string> lines(66);
  for (const auto& word : text.words) {
    // The middle keeps clear of the line's borders: a word centred 2.5 line heights down floors to
    // row 2, counted from 0.
    const double middle = (word.yMin + word.yMax) / 2 - layout.content.y;
    const int row = static_cast<int>(std::floor(middle / (LineHeight * scale)));
    // Rounded, not cut, so that a left edge at 9.98 cells still counts as column 10.
    const int column =
        static_cast<int>(std::lround((word.xMin - layout.content.x) / (CharacterWidth * scale)));
    if (row < 0 || row >= 66 || column < 0) {
      ADD_FAILURE() << "'" << word.text << "' stands off the page image";
      continue;
    }
    std::string& line = lines[static_cast<std::size_t>(row)];
    // Words may come in any order, and replace() throws when its start lies past the end of the
    // string, so a short line is first filled with spaces.
    if (line.size() < static_cast<std::size_t>(column)) line.resize(column, ' ');
    line.replace(column, word.text.size(), word.text);
  }
  for (auto& line : lines) line = trimmed(line);
  return lines;
}

class YearlyPdf : public ::testing::TestWithParam<PaperSize> {};

TEST_P(YearlyPdf, OnePageWithThe66LinesInOrderAndAllInkInsideTheMargin) {
  if (!test::popplerAvailable()) GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh)";
  const PaperSize paper = GetParam();
  const test::TempFolder own("pdf");
  const fs::path folder = own.path();
  test::RunOptions options;
  options.printer = "pdf:" + folder.string();
  options.paper = paper;
  const auto run = test::runScript("{Down}{Enter}1987{Enter}p{Snap menu}q", options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.text("menu", 3, 10, 17), "►MONTHLY CALENDAR");
  EXPECT_EQ(run.count("printer-failure"), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
  const fs::path pdf = folder / "jkcal-print-001.pdf";
  ASSERT_TRUE(fs::exists(pdf));

  const PageLayout layout = textPageLayout(paper);
  const test::PdfText text = test::pdfText(pdf);
  ASSERT_EQ(text.pageWidths.size(), 1u);
  EXPECT_NEAR(text.pageWidths[0], layout.pageWidth, 0.01);
  EXPECT_NEAR(text.pageHeights[0], layout.pageHeight, 0.01);
  std::vector<std::string> expected;
  for (const auto& line : test::expectedYearPage(1987)) expected.push_back(trimmed(line));
  EXPECT_EQ(linesOnThePage(text, layout), expected);

  constexpr int Dpi = 150;
  const test::GreyPage page = test::renderPdfPage(pdf, Dpi);
  const test::InkBox ink = test::inkBox(page);
  // At 150 dots an inch the quarter inch is 37.5 pixels: 150 / 4 gives 37, less 1 is 36, and pixel
  // 37 would straddle the edge.
  const int margin = Dpi / 4 - 1;  // the last pixel that lies wholly in the quarter inch
  ASSERT_FALSE(ink.empty);
  EXPECT_GT(ink.left, margin);
  EXPECT_GT(ink.top, margin);
  // The same margin counted from the far side: on a page 1275 pixels wide the ink must end before
  // pixel 1238.
  EXPECT_LT(ink.right, page.width - 1 - margin);
  EXPECT_LT(ink.bottom, page.height - 1 - margin);
}

INSTANTIATE_TEST_SUITE_P(Papers, YearlyPdf, ::testing::Values(PaperSize::Letter, PaperSize::A4),
                         [](const auto& info) { return std::string(paperName(info.param)); });

}  // namespace
}  // namespace jk

/*
 * Runs the program from a key script, prints the 1987 yearly calendar into a folder and checks
 * that exactly one file of one page results. Where pdftotext is installed, the text is read back
 * and compared line by line with the expected page. Both sides first lose trailing blanks,
 * trailing empty lines and their common indent, so only the relative position of the texts counts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "support/headless_run.h"
#include "support/temp_folder.h"
#include "year/expected_year_page.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The form feed goes first, since at the end of a line it would shield the spaces before it
    // from the next step.
    line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The page's left margin moves every line alike; what counts is where the texts stand.
std::vector<std::string> withoutCommonIndent(std::vector<std::string> lines) {
  // Starting from the largest value lets the first line with text set the indent. Empty lines have
  // no indent and are passed over.
  std::size_t indent = std::string::npos;
  for (const auto& line : lines) {
    if (!line.empty()) indent = std::min(indent, line.find_first_not_of(' '));
  }
  for (auto& line : lines) {
    if (!line.empty()) line.erase(0, indent);
  }
  return lines;
}

TEST(YearlyPdf, ThePrintoutIsOnePdfPageHoldingThe66Lines) {
  const test::TempFolder own("pdf");
  const fs::path folder = own.path();
  test::RunOptions options;
  options.printer = "pdf:" + folder.string();
  const auto run = test::runScript("{Down}{Enter}1987{Enter}p{Snap menu}q", options);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.text("menu", 3, 10, 17), "►MONTHLY CALENDAR");
  EXPECT_EQ(run.count("printer-failure"), 0);

  const fs::path pdf = folder / "jkcal-print-001.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  // The files are counted before page.txt is written into the same folder, which would make it
  // two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
  std::smatch pages;
  const std::string bytes = test::readFile(pdf);
  ASSERT_TRUE(std::regex_search(bytes, pages, std::regex("/Type /Pages[^>]*/Count (\\d+)")));
  EXPECT_EQ(pages[1], "1");

  // Where poppler is at hand, read the text back at the printer's pitch (7.2 points).
  if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
    const fs::path text = folder / "page.txt";
    const std::string command =
        "pdftotext -layout -fixed 7.2 '" + pdf.string() + "' '" + text.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto expected = test::expectedYearPage(1987);
    for (auto& line : expected) line.erase(line.find_last_not_of(' ') + 1);
    while (!expected.empty() && expected.back().empty()) expected.pop_back();
    EXPECT_EQ(withoutCommonIndent(linesOf(test::readFile(text))), withoutCommonIndent(expected));
  }
}

}  // namespace
}  // namespace jk

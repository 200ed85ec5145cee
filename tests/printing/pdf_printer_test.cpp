#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "frontends/headless/scripted_host.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "printing/make_printer_device.h"
#include "printing/pdf_printer_device.h"
#include "support/pdf_reader.h"
#include "support/read_file.h"
#include "support/temp_folder.h"
#include "support/user_calls.h"
#include "system/new_file.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

// Searches the raw bytes for the page tree's count, which works while /Type /Pages stands before
// /Count with no closing bracket between them. Returns -1 when nothing matches.
int pageCount(const std::string& pdf) {
  std::smatch match;
  if (!std::regex_search(pdf, match, std::regex("/Type /Pages[^>]*/Count (\\d+)"))) return -1;
  return std::stoi(match[1]);
}

// dir_ is initialised from folder_, so it must stay declared after it.
class PdfFolder : public ::testing::Test {
 protected:
  test::TempFolder folder_{"pdf"};
  const fs::path dir_ = folder_.path();
};

// The printer as the yearly calendar drives it: 66 lines of up to 72 characters, nothing more.
TEST_F(PdfFolder, SixtySixLinesMakeOnePageAndFilesAreNeverOverwritten) {
  folder_.put("jkcal-print-001.pdf", "keep me");
  std::string said;
  auto device = makePrinterDevice("pdf:" + dir_.string(), PaperSize::Letter,
                                  [&](const std::string& m) { said = m; });
  ScriptedHost host({}, {.printer = std::move(device)});
  Printer printer(host);
  printer.setWidth(Printer::NoLineBreak);
  for (int line = 1; line <= 66; ++line) {
    printer.writeText("LINE " + std::to_string(line) + std::string(60, ' ') + "END");
    printer.endLine();
  }
  printer.endJob();

  EXPECT_EQ(folder_.read("jkcal-print-001.pdf"), "keep me");
  const fs::path made = dir_ / "jkcal-print-002.pdf";
  ASSERT_TRUE(fs::exists(made)) << said;
  EXPECT_EQ(said, "printed 1 page to " + made.string());
  const std::string pdf = test::readFile(made);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(pageCount(pdf), 1);
  // Opaque pages: no transparency group, which makes spoolers flatten the text into outlines.
  EXPECT_EQ(pdf.find("/Transparency"), std::string::npos);

  // Read back line by line, the words stand in the order they were printed.
  if (!test::popplerAvailable()) return;
  auto words = test::pdfText(made).words;
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::make_pair(std::lround(a.yMin), a.xMin) <
           std::make_pair(std::lround(b.yMin), b.xMin);
  });
  std::vector<std::string> expected, read;
  for (int line = 1; line <= 66; ++line)
    expected.insert(expected.end(), {"LINE", std::to_string(line), "END"});
  for (const auto& word : words) read.push_back(word.text);
  EXPECT_EQ(read, expected);
}

// A page inked to its corners: full blocks along the first and the last line, with an accented
// capital and a descender at the ends.
std::string cornersJob() {
  // One character, 78 blocks and one more character make a full line of 80. The 64 empty lines
  // between put the second inked line on the sheet's 66th, and the closing feeds run past its end.
  const std::string blocks(78, '\xDB');
  std::string job = "\x90" + blocks + "g\r\n";
  for (int line = 2; line <= 65; ++line) job += "\r\n";
  return job + "g" + blocks + "\x90\r\n" + std::string(20, '\n');
}

TEST_F(PdfFolder, APageInkedToItsCornersStaysInsideTheMarginOnBothPapers) {
  if (!test::popplerAvailable()) GTEST_SKIP() << "poppler-utils missing (scripts/setup.sh)";
  constexpr int Dpi = 144;  // two dots to the point
  for (const PaperSize paper : {PaperSize::Letter, PaperSize::A4}) {
    // Each paper has its own folder, so both files get the number 001.
    const fs::path folder = dir_ / std::string(paperName(paper));
    fs::create_directories(folder);
    auto device = makePrinterDevice("pdf:" + folder.string(), paper);
    device->write(cornersJob());
    device->endJob();
    const fs::path pdf = folder / "jkcal-print-001.pdf";
    ASSERT_EQ(test::pdfText(pdf).pageWidths.size(), 1u) << "the closing line feeds add no page";
    const test::GreyPage page = test::renderPdfPage(pdf, Dpi);
    const test::InkBox ink = test::inkBox(page);
    ASSERT_FALSE(ink.empty);
    SCOPED_TRACE(std::string(paperName(paper)));
    // 18 points at two dots each are 36 dots. Letter is 1224 dots wide at this resolution, so its
    // ink must end before 1188.
    const int margin = 2 * 18;
    EXPECT_GE(ink.left, margin);
    EXPECT_GE(ink.top, margin);
    EXPECT_LT(ink.right, page.width - margin);
    EXPECT_LT(ink.bottom, page.height - margin);
    // Scaled no more than it must: the limiting sides come within two points of the margin.
    if (paper == PaperSize::Letter) {
      // On Letter the height sets the scale, so the top and the bottom are the sides that come
      // close to the margin.
      EXPECT_LE(ink.top, margin + 4);
      EXPECT_GE(ink.bottom, page.height - margin - 4);
    } else {
      // On A4 the width sets the scale, so here it is the left and the right.
      EXPECT_LE(ink.left, margin + 4);
      EXPECT_GE(ink.right, page.width - margin - 4);
    }
  }
}

TEST_F(PdfFolder, AnEmptyJobWritesNoFileAndAMissingFolderIsRefused) {
  auto device = makePrinterDevice("pdf:" + dir_.string(), PaperSize::Letter);
  device->endJob();
  EXPECT_TRUE(fs::is_empty(dir_));
  // The folder is checked when the device is made, before there is any job, and the error is a
  // different type from the one for a failed print.
  EXPECT_THROW(makePrinterDevice("pdf:" + (dir_ / "nowhere").string(), PaperSize::Letter),
               std::invalid_argument);
}

// As its owner meets it, root or not.
TEST_F(PdfFolder, AFolderThatCannotTakeTheFileIsAPrinterFailure) {
  test::UserCalls calls;
  PdfPrinterDevice device(dir_, PaperSize::Letter, {}, &calls);
  // The folder loses its write permission only after the device has accepted it, so the failure
  // has to come from endJob, where the file is created.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  device.write("X\r\n");
  EXPECT_THROW(device.endJob(), PlatformFailure);
  // The permissions come back before the check, which also shows that no partial file was left.
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PdfFolder, NewFilesTakeTheNextFreeNumber) {
  EXPECT_EQ(writeNewFile(dir_, "a", ".png", "1").filename(), "a-001.png");
  EXPECT_EQ(writeNewFile(dir_, "a", ".png", "2").filename(), "a-002.png");
  EXPECT_EQ(folder_.read("a-001.png"), "1");
  EXPECT_THROW(writeNewFile(dir_ / "missing", "a", ".png", "x"), PlatformFailure);
}

}  // namespace
}  // namespace jk

/*
 * Runs the "pdf:" printer destination against a temporary folder and inspects the files that
 * appear there. Text goes from Printer through DeviceHost to the device, which makes its file when
 * the job ends. The PdfFolder fixture gives a test its folder before it starts and removes it with
 * its contents afterwards. Besides a full page, the tests cover an empty job, a missing folder, a
 * folder that refuses the file, and the numbering of new files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "hosts/printer_destination.h"
#include "hosts/printing/new_file.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "platform/printer.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The pattern stays inside one dictionary because [^>]* cannot cross its closing bracket. With no
// page tree found the result is -1, so a broken file fails the comparison instead of throwing from
// stoi.
int pageCount(const std::string& pdf) {
  std::smatch match;
  if (!std::regex_search(pdf, match, std::regex("/Type /Pages[^>]*/Count (\\d+)"))) return -1;
  return std::stoi(match[1]);
}

class PdfFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process share the name, so each relies on the removal in TearDown.
    dir_ = fs::temp_directory_path() / ("jkcal-pdf-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The printer as the yearly calendar drives it: 66 lines of up to 72 characters, nothing more.
class DeviceHost : public Host {
 public:
  explicit DeviceHost(PrinterDevice& device) : device_(device) {}
  void present(const Screen&) override {}
  std::optional<Key> pollKey() override { return std::nullopt; }
  std::int64_t ticks() override { return 0; }
  void waitForNextTick() override {}
  void beep() override {}
  PrinterDevice& printer() override { return device_; }

 private:
  PrinterDevice& device_;
};

TEST_F(PdfFolder, SixtySixLinesMakeOnePageAndFilesAreNeverOverwritten) {
  // Number 001 is taken beforehand, so the job has to go to 002 and leave these bytes alone.
  std::ofstream(dir_ / "jkcal-print-001.pdf") << "keep me";
  std::string said;
  auto device = makePrinterDevice("pdf:" + dir_.string(), [&](const std::string& m) { said = m; });
  DeviceHost host(*device);
  Printer printer(host);
  // The longest line has 7 + 60 + 3 = 70 characters. A break put in by the printer would push the
  // job past 66 lines.
  printer.setWidth(Printer::NoLineBreak);
  for (int line = 1; line <= 66; ++line) {
    printer.writeText("LINE " + std::to_string(line) + std::string(60, ' ') + "END");
    printer.endLine();
  }
  printer.endJob();

  EXPECT_EQ(slurp(dir_ / "jkcal-print-001.pdf"), "keep me");
  const fs::path made = dir_ / "jkcal-print-002.pdf";
  ASSERT_TRUE(fs::exists(made)) << said;
  EXPECT_EQ(said, "printed 1 page to " + made.string());
  const std::string pdf = slurp(made);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(pageCount(pdf), 1);

  // Where poppler is at hand, read the text back: the 66 lines, first to last.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) return;
  const fs::path text = dir_ / "out.txt";
  const std::string command = "pdftotext -layout '" + made.string() + "' '" + text.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string read = slurp(text);
  EXPECT_NE(read.find("LINE 1 "), std::string::npos);
  EXPECT_NE(read.find("LINE 66 "), std::string::npos);
  EXPECT_LT(read.find("LINE 1 "), read.find("LINE 66 "));
}

TEST_F(PdfFolder, AnEmptyJobWritesNoFileAndAMissingFolderIsRefused) {
  auto device = makePrinterDevice("pdf:" + dir_.string());
  device->endJob();
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_THROW(makePrinterDevice("pdf:" + (dir_ / "nowhere").string()), std::invalid_argument);
}

TEST_F(PdfFolder, AFolderThatCannotTakeTheFileIsAPrinterFailure) {
  auto device = makePrinterDevice("pdf:" + dir_.string());
  // Write permission goes only after the device exists, so the failure has to come from endJob and
  // not from making the device.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  device->write("X\r\n");
  if (::access(dir_.c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who writes anywhere";
  EXPECT_THROW(device->endJob(), PlatformFailure);
  // EXPECT_THROW does not leave the test when it fails, so the rights are restored before TearDown
  // either way.
  fs::permissions(dir_, fs::perms::owner_all);
}

TEST_F(PdfFolder, NewFilesTakeTheNextFreeNumber) {
  EXPECT_EQ(writeNewFile(dir_, "a", ".png", "1").filename(), "a-001.png");
  EXPECT_EQ(writeNewFile(dir_, "a", ".png", "2").filename(), "a-002.png");
  EXPECT_EQ(slurp(dir_ / "a-001.png"), "1");
  EXPECT_THROW(writeNewFile(dir_ / "missing", "a", ".png", "x"), PlatformFailure);
}

}  // namespace
}  // namespace jk

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/changed_environment.h"
#include "support/fifo_reader.h"
#include "support/headless_run.h"
#include "support/month_file.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::runScript;

const std::string Yearly = "{Down}{Enter}1987{Enter}";  // to the choice
const std::string Choice = "[P] Print     [D] Display      [M] Menu";
const std::string SheetOfJanuary = "{Right}{Down}{Enter}{Enter}{Esc}y";  // list, save, print

// A data folder whose JAN fills the sheet: 40 rows of two long entries, over 3,000 bytes.
test::TempFolder fullJanuary() {
  std::vector<std::string> entries;
  for (int i = 1; i <= 80; ++i) {
    entries.push_back("Occasion number " + std::to_string(i) + " of the month/" +
                      std::to_string(i % 28 + 1));
  }
  test::TempFolder folder("data");
  folder.put("JAN", test::monthFileBytes(entries));
  return folder;
}

void expectChoiceAgain(const test::HeadlessRun& run) {
  EXPECT_EQ(run.count("beep"), 1);
  EXPECT_EQ(run.count("printer-failure"), 1);
  // The length comes from Choice itself, so the stretch read and the text expected stay equally
  // long.
  EXPECT_EQ(run.text("again", 12, 23, static_cast<int>(Choice.size())), Choice);
  EXPECT_EQ(run.exitCode, 0);
}

// The printer's reader goes away after 3,000 bytes: a printer failure like any other.
TEST(PrinterReaderCloses, TheYearlyPrintoutBeepsAndOffersTheChoiceAgain) {
  test::FifoReader fifo;
  fifo.start(3000);
  const auto run = runScript(Yearly + "p{Snap again}", {.printer = "file:" + fifo.path().string()});
  // Taking exactly 3,000 bytes shows that the reader left during the job, not before any data
  // arrived.
  EXPECT_EQ(fifo.join(), 3000u);
  expectChoiceAgain(run);
}

TEST(PrinterReaderCloses, TheSheetEndsOnTheErrorScreen) {
  const test::TempFolder data = fullJanuary();
  // Read before the run, because the script saves the month before printing it; the failed
  // printout must leave the same bytes.
  const std::string before = test::readFile(data / "JAN");
  test::FifoReader fifo;
  fifo.start(3000);
  const auto run = runScript(SheetOfJanuary + "{Snap error}{Enter}",
                             {.dataDir = data.path(), .printer = "file:" + fifo.path().string()});
  EXPECT_EQ(fifo.join(), 3000u);
  EXPECT_NE(run.row("error", 12).find("ERROR...Enter for DOS"), std::string::npos);
  EXPECT_EQ(run.endReason(), "error-screen");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(test::readFile(data / "JAN"), before);
}

// These wait the real 30 seconds: the scripted run's virtual clock does not shorten them.
class PrinterNotResponding : public ::testing::Test {
 protected:
  void expectFailureInTime(const std::string& destination) {
    const auto start = std::chrono::steady_clock::now();
    const auto run = runScript(Yearly + "p{Snap again}", {.printer = destination});
    const auto took = std::chrono::steady_clock::now() - start;
    expectChoiceAgain(run);
    // The lower bound proves that the wait really ran out, and the upper one leaves ten seconds
    // for the rest of the run.
    EXPECT_GE(took, 30s);
    EXPECT_LT(took, 40s);
  }
};

TEST_F(PrinterNotResponding, ASpoolerThatSleepsAnHour) {
  const test::TempFolder bin("bin");
  fs::permissions(bin.put("lp", "#!/bin/sh\nexec sleep 3600\n"), fs::perms::owner_all);
  test::ChangedEnvironment environment;
  // The new folder goes first so that its lp is found, and the old path stays because the script
  // still needs sleep.
  environment.set("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str());
  expectFailureInTime("lp");
}

TEST_F(PrinterNotResponding, AFifoThatNoOneReads) {
  test::FifoReader fifo;  // never started
  expectFailureInTime("file:" + fifo.path().string());
}

}  // namespace
}  // namespace jk

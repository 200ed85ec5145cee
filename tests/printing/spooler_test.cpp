#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/failure.h"
#include "printing/lp_command.h"
#include "printing/make_printer_device.h"
#include "printing/spooler_printer_device.h"
#include "support/changed_environment.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

TEST(LpArguments, NameTheQueueAsTheValueOfDashD) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(lpArguments(""), (Args{"lp", "-t", "J&K Calendar"}));
  EXPECT_EQ(lpArguments("office"), (Args{"lp", "-t", "J&K Calendar", "-d", "office"}));
  // Shell characters are only characters: no shell ever reads the vector.
  EXPECT_EQ(lpArguments("a;rm -rf x").back(), "a;rm -rf x");
  EXPECT_THROW(lpArguments("-oraw"), std::invalid_argument);
  EXPECT_THROW(lpArguments("-"), std::invalid_argument);
  EXPECT_THROW(lpArguments("bad\nname"), std::invalid_argument);
  EXPECT_THROW(makePrinterDevice("lp:-h", PaperSize::Letter), std::invalid_argument);
}

// The text of a PDF as poppler reads it.
std::string textOf(const fs::path& pdf) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
    return "(no pdftotext: scripts/setup.sh installs poppler-utils)";
  }
  const fs::path text = pdf.string() + ".txt";
  const std::string command = "pdftotext '" + pdf.string() + "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return "(pdftotext failed)";
  std::string read = test::readFile(text);
  fs::remove(text);
  while (!read.empty() && (read.back() == '\f' || read.back() == '\n')) read.pop_back();
  return read;
}

// What a job ends with: the failure's text, or "" when it went.
std::string failureOf(PrinterDevice& device, const std::string& job) {
  try {
    device.write(job);
    device.endJob();
  } catch (const PlatformFailure& failure) {
    return failure.what();
  }
  return "";
}

// A stand-in spooler first on PATH that records its arguments (one a line) and its input.
class FakeLp : public test::EnvironmentTest {
 protected:
  void SetUp() override { set("PATH", (dir_.string() + ":" + std::getenv("PATH")).c_str()); }
  void install(int exitStatus) {
    installScript("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + (dir_ / "args").string() +
                  "'\n" + "cat > '" + (dir_ / "input").string() + "'\n" +
                  "echo 'request id is office-7 (1 file(s))'\n" + "exit " +
                  std::to_string(exitStatus) + "\n");
  }
  // A spooler of the test's own: `body` is a shell script.
  void installScript(const std::string& body) {
    fs::permissions(folder_.put("lp", "#!/bin/sh\n" + body), fs::perms::owner_all);
  }
  // True when the process whose id the fake spooler wrote into `file` still runs a second later
  // (a killed one takes a moment to go; one that its new parent has not reaped does not count).
  bool running(const std::string& file) {
    const std::string pid = folder_.read(file);
    if (pid.empty()) return false;
    for (int tries = 0; tries < 100; ++tries) {
      const std::string stat = test::readFile("/proc/" + std::to_string(std::stoi(pid)) + "/stat");
      const auto state = stat.find(") ");
      if (state == std::string::npos || stat[state + 2] == 'Z') return false;
      ::usleep(10'000);
    }
    return true;
  }
  test::TempFolder folder_{"lp"};
  const fs::path dir_ = folder_.path();
};

TEST_F(FakeLp, AJobReachesTheSpoolerWholeAtItsEnd) {
  install(0);
  std::string said;
  auto device =
      makePrinterDevice("lp:office", PaperSize::Letter, [&](const std::string& m) { said = m; });
  device->write("LINE 1\r\n");
  device->write("Jos\x82\r\n\n\n\n");  // é in the PC character set, and line feeds to eject
  EXPECT_FALSE(fs::exists(dir_ / "input")) << "nothing goes before the job ends";
  device->endJob();
  EXPECT_EQ(folder_.read("args"), "-t\nJ&K Calendar\n-d\noffice\n-o\nmedia=Letter\n");
  EXPECT_EQ(folder_.read("input").rfind("%PDF-", 0), 0u) << "the spooler gets the job as a PDF";
  EXPECT_EQ(textOf(dir_ / "input"), "LINE 1\nJosé");
  // Said in the program's words, whatever the spooler's language.
  EXPECT_EQ(said, "printed 1 page: sent to the queue office as job office-7");

  fs::remove(dir_ / "input");
  device->endJob();  // an empty job is not sent
  EXPECT_FALSE(fs::exists(dir_ / "input"));
}

TEST_F(FakeLp, ARefusedJobIsAPrinterFailureAndIsNotSentAgain) {
  install(1);
  SpoolerPrinterDevice device("", PaperSize::A4, {});
  device.write("FIRST\r\n");
  EXPECT_THROW(device.endJob(), PlatformFailure);
  install(0);
  device.write("SECOND\r\n");
  device.endJob();
  EXPECT_EQ(textOf(dir_ / "input"), "SECOND");
  EXPECT_EQ(folder_.read("args"), "-t\nJ&K Calendar\n-o\nmedia=A4\n");
}

// The failure says why in the spooler's own words, for the user to act on.
TEST_F(FakeLp, ARefusalSaysWhatTheSpoolerSaid) {
  installScript("cat >/dev/null\necho 'lp: Error - No default destination.' >&2\nexit 1\n");
  SpoolerPrinterDevice device("", PaperSize::Letter, {});
  EXPECT_EQ(failureOf(device, "X\r\n"), "lp: Error - No default destination.");
}

TEST_F(FakeLp, NoSpoolerIsAPrinterFailure) {
  set("PATH", dir_.string().c_str());  // an empty folder: no lp anywhere
  SpoolerPrinterDevice device("", PaperSize::Letter, {});
  // It says what to install.
  EXPECT_EQ(failureOf(device, "X\r\n"),
            "cannot run lp: No such file or directory (install the package cups-client)");
}

// A spooler that never answers is given up as "printer not responding", and it is ended with the
// program it started; the host went on handling its events meanwhile.
TEST_F(FakeLp, ASpoolerThatNeverAnswersIsEndedAsNotResponding) {
  const std::string sleeper = (dir_ / "sleeper").string();
  installScript("echo $$ > '" + (dir_ / "lp.pid").string() + "'\nsleep 3600 &\necho $! > '" +
                sleeper + "'\nwait\n");
  using namespace std::chrono_literals;
  SpoolerPrinterDevice device("", PaperSize::Letter, {}, 300ms);
  int calls = 0;
  device.setWaitHook([&] { ++calls; });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(failureOf(device, std::string(100'000, 'x')), "printer not responding");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_GE(calls, 5);
  EXPECT_FALSE(running("lp.pid"));
  EXPECT_FALSE(running("sleeper"));
}

TEST_F(FakeLp, AClosedHostEndsTheWaitAndTheSpooler) {
  installScript("echo $$ > '" + (dir_ / "lp.pid").string() + "'\nexec sleep 3600\n");
  SpoolerPrinterDevice device("", PaperSize::Letter, {});
  int calls = 0;
  device.setWaitHook([&] {
    if (++calls == 10) throw HostClosed{};
  });
  device.write("X\r\n");
  EXPECT_THROW(device.endJob(), HostClosed);
  EXPECT_FALSE(running("lp.pid"));
}

TEST_F(FakeLp, ASpoolerThatStopsReadingIsAFailure) {
  installScript("head -c 1000 > /dev/null\n");  // ends well, but without the rest of the job
  // A document larger than a pipe holds (the PDF of a short job is too small to show it).
  std::string failure;
  try {
    submitToSpooler(lpArguments(""), std::string(200'000, 'x'), {});
  } catch (const PlatformFailure& e) {
    failure = e.what();
  }
  EXPECT_EQ(failure, "printer closed the connection after 1,000 bytes");
}

// A spooler that says far too much: the job still goes, the first of it is kept, cut short, and
// the rest is read and dropped rather than held in memory.
TEST_F(FakeLp, ATalkativeSpoolerIsReadInABoundedAmount) {
  installScript("cat >/dev/null\necho \"LC_ALL=$LC_ALL\" > '" + (dir_ / "locale").string() +
                "'\nhead -c 100000000 /dev/zero | tr '\\0' x\nexit 0\n");
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  std::string said;
  auto device = makePrinterDevice("lp", PaperSize::Letter, [&](const std::string& m) { said = m; });
  device->write("X\r\n");
  device->endJob();
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kilobytes more at the peak";
  EXPECT_EQ(said.rfind("printed 1 page to the default queue with lp (xxxx", 0), 0u) << said;
  EXPECT_LT(said.size(), 200u);
  EXPECT_EQ(folder_.read("locale"), "LC_ALL=C\n") << "its reply is read in the C locale";

  // A refusal likewise, and one that is not a line of text is escaped where it is shown.
  installScript("cat >/dev/null\nhead -c 50000 /dev/zero | tr '\\0' y >&2\nexit 3\n");
  const std::string failure = failureOf(*device, "X\r\n");
  EXPECT_EQ(failure.rfind("lp: yyyy", 0), 0u) << failure.substr(0, 200);
  EXPECT_LT(failure.size(), 100u);
}

}  // namespace
}  // namespace jk

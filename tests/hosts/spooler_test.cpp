/*
 * Checks the "lp" printer destination, first as a bare argument vector and then by running a shell
 * script named lp in place of the real spooler. The device collects what is written and hands it
 * over at endJob; the script stores its arguments and input as files, which the tests read back.
 * PATH belongs to the whole process, so the FakeLp fixture saves it, puts its own folder in front
 * and restores it afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hosts/printer_destination.h"
#include "hosts/printing/lp_command.h"
#include "hosts/printing/spooler_printer.h"
#include "platform/failure.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

TEST(LpArguments, NameTheQueueAsTheValueOfDashD) {
  using Args = std::vector<std::string>;
  // An empty queue name leaves out -d altogether, so lp picks its default destination.
  EXPECT_EQ(lpArguments(""), (Args{"lp", "-t", "J&K Calendar"}));
  EXPECT_EQ(lpArguments("office"), (Args{"lp", "-t", "J&K Calendar", "-d", "office"}));
  // Shell characters are only characters: no shell ever reads the vector.
  EXPECT_EQ(lpArguments("a;rm -rf x").back(), "a;rm -rf x");
  // A name starting with a dash could be taken by lp for an option, so it is refused, as is one
  // with a line break in it.
  EXPECT_THROW(lpArguments("-oraw"), std::invalid_argument);
  EXPECT_THROW(lpArguments("-"), std::invalid_argument);
  EXPECT_THROW(lpArguments("bad\nname"), std::invalid_argument);
  // The factory refuses the name at once, before there is a device or a job.
  EXPECT_THROW(makePrinterDevice("lp:-h"), std::invalid_argument);
}

std::string slurp(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A stand-in spooler first on PATH that records its arguments (one a line) and its input.
class FakeLp : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("jkcal-fake-lp-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    oldPath_ = std::getenv("PATH");
    setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // Writes the script anew each time, so a test can change the spooler's answer between two jobs;
  // a nonzero exit status means the job is refused.
  void install(int exitStatus) {
    std::ofstream script(dir_ / "lp");
    script << "#!/bin/sh\n"
           << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (dir_ / "args").string()
           << "'\n"
           << "cat > '" << (dir_ / "input").string() << "'\n"
           << "echo 'request id is office-7 (1 file(s))'\n"
           << "exit " << exitStatus << "\n";
    // The script must be complete on disk before it is run, and Linux will not execute a file that
    // is still open for writing.
    script.close();
    fs::permissions(dir_ / "lp", fs::perms::owner_all);
  }
  fs::path dir_;
  std::string oldPath_;
};

TEST_F(FakeLp, AJobReachesTheSpoolerWholeAtItsEnd) {
  install(0);
  std::string said;
  auto device = makePrinterDevice("lp:office", [&](const std::string& m) { said = m; });
  device->write("LINE 1\r\n");
  device->write("LINE 2\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "input")) << "nothing goes before the job ends";
  device->endJob();
  EXPECT_EQ(slurp(dir_ / "args"), "-t\nJ&K Calendar\n-d\noffice\n");
  EXPECT_EQ(slurp(dir_ / "input"), "LINE 1\r\nLINE 2\r\n");
  EXPECT_NE(said.find("queue office"), std::string::npos) << said;
  EXPECT_NE(said.find("request id is office-7"), std::string::npos) << said;

  // With the first job's record gone, a new input file could only come from a second run of lp.
  fs::remove(dir_ / "input");
  device->endJob();  // an empty job is not sent
  EXPECT_FALSE(fs::exists(dir_ / "input"));
}

TEST_F(FakeLp, ARefusedJobIsAPrinterFailureAndIsNotSentAgain) {
  install(1);
  SpoolerPrinterDevice device("", {});
  device.write("FIRST\r\n");
  EXPECT_THROW(device.endJob(), PlatformFailure);
  install(0);
  device.write("SECOND\r\n");
  device.endJob();
  // Only the second text arrives: the refused job was dropped, not kept in front of the next one.
  EXPECT_EQ(slurp(dir_ / "input"), "SECOND\r\n");
  EXPECT_EQ(slurp(dir_ / "args"), "-t\nJ&K Calendar\n");
}

// The failure says why in the spooler's own words, for the user to act on.
TEST_F(FakeLp, ARefusalSaysWhatTheSpoolerSaid) {
  // The input is read to its end before the refusal, so the sender does not meet a closed pipe.
  // The temporary stream closes the file at the end of the statement.
  std::ofstream(dir_ / "lp") << "#!/bin/sh\ncat >/dev/null\n"
                             << "echo 'lp: Error - No default destination.' >&2\nexit 1\n";
  fs::permissions(dir_ / "lp", fs::perms::owner_all);
  SpoolerPrinterDevice device("", {});
  device.write("X\r\n");
  try {
    device.endJob();
    FAIL() << "the job was refused";
  } catch (const PlatformFailure& failure) {
    EXPECT_STREQ(failure.what(), "lp: Error - No default destination.");
  }
}

TEST_F(FakeLp, NoSpoolerIsAPrinterFailure) {
  // PATH is replaced here, not extended, so a real lp on the machine cannot be found.
  setenv("PATH", dir_.string().c_str(), 1);  // an empty folder: no lp anywhere
  SpoolerPrinterDevice device("", {});
  device.write("X\r\n");
  EXPECT_THROW(device.endJob(), PlatformFailure);
}

}  // namespace
}  // namespace jk

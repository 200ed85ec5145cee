#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "frontends/headless/scripted_host.h"
#include "occasions/occasion_database.h"
#include "platform/failure.h"
#include "support/faulty_calls.h"
#include "support/read_file.h"
#include "support/temp_folder.h"
#include "support/typed_keys.h"
#include "system/disk_file_store.h"

namespace jk {
namespace {

namespace fs = std::filesystem;

// The scripted host on these typed keys; once they are used up its window is closed.
ScriptedHost::Setup closingAtTheEnd() {
  return {.closeWhenUsedUp = true};
}

std::string entryLines(const std::string& first) {
  std::string bytes = "\"" + first + "\"\r\n";
  for (int i = 2; i <= 80; ++i) bytes += "\"\"\r\n";
  return bytes;
}

// Closing the window while the list is open keeps every finished edit and no half-done one.
TEST(OccasionHostClosed, SavesTheFinishedEditsAndLetsTheCloseThrough) {
  const test::TempFolder own("data");
  const fs::path folder = own.path();
  const struct {
    const char* typed;
    std::string saved;
  } cases[] = {
      {"", entryLines("")},
      {"e1\rAnn\r3\r", entryLines("Ann/3")},
      {"e1\rAnn\r3\re1\rBo\r", entryLines("Ann/3")},  // closed while the day is asked
      {"e1\rAnn\r3\rd1", entryLines("Ann/3")},        // closed inside the number prompt
  };
  for (const auto& c : cases) {
    fs::remove(folder / "JUN");
    ScriptedHost host(test::typedKeys(c.typed), closingAtTheEnd());
    DiskFileStore files(folder);
    Platform platform(host, files);
    EXPECT_THROW(runOccasionDatabase(platform, {"JUN", "JUNE"}), HostClosed) << c.typed;
    EXPECT_EQ(test::readFile(folder / "JUN"), c.saved) << c.typed;
  }
}

// A save that fails as the window closes is said, naming the file and the cause, and the run
// ends as a failure; the old file stays.
TEST(OccasionHostClosed, AFailedSaveOnTheWayOutSaysWhy) {
  const test::TempFolder own("data");
  const fs::path folder = own.path();
  std::ofstream(folder / "JUN", std::ios::binary) << entryLines("Old/1");
  test::FaultyCalls calls;
  calls.arm(test::FaultyCalls::Fault::Fail, 1, ENOSPC, test::FaultyCalls::Call::Write);
  ScriptedHost host(test::typedKeys("e1\rAnn\r3\r"), closingAtTheEnd());
  DiskFileStore files(folder, {}, &calls);
  Platform platform(host, files);
  try {
    runOccasionDatabase(platform, {"JUN", "JUNE"});
    ADD_FAILURE() << "the close did not pass";
  } catch (const HostClosed& closed) {
    EXPECT_TRUE(closed.workLost);
    EXPECT_EQ(exitStatus(RunEnd::WorkLost), 1);
  }
  EXPECT_EQ(
      host.messages(),
      std::vector<std::string>{"JUN: cannot save: No space left on device (the old file is kept)"});
  EXPECT_EQ(test::readFile(folder / "JUN"), entryLines("Old/1"));
}

TEST(OccasionHostClosed, EscapeSavesAndLeavesTheGraphicsMode) {
  const test::TempFolder own("data");
  const fs::path folder = own.path();
  ScriptedHost host(test::typedKeys("\x1bn"), closingAtTheEnd());
  DiskFileStore files(folder);
  Platform platform(host, files);
  runOccasionDatabase(platform, {"JUN", "JUNE"});
  EXPECT_EQ(platform.screen().mode(), ScreenMode::Graphics);
  EXPECT_EQ(test::readFile(folder / "JUN"), entryLines(""));
}

}  // namespace
}  // namespace jk

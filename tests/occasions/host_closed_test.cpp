#include <gtest/gtest.h>

#include <unistd.h>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "frontends/headless/scripted_host.h"
#include "occasions/occasion_database.h"
#include "platform/failure.h"
#include "support/faulty_calls.h"
#include "support/month_file.h"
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

// Closing the window while the list is open keeps every finished edit and no half-done one.
TEST(OccasionHostClosed, SavesTheFinishedEditsAndLetsTheCloseThrough) {
  const test::TempFolder own("data");
  const fs::path folder = own.path();
  const struct {
    const char* typed;
    std::string saved;
  } cases[] = {
      {"", test::monthFileBytes({})},
      {"e1\rAnn\r3\r", test::monthFileBytes({"Ann/3"})},
      {"e1\rAnn\r3\re1\rBo\r", test::monthFileBytes({"Ann/3"})},  // closed while the day is asked
      {"e1\rAnn\r3\rd1", test::monthFileBytes({"Ann/3"})},        // closed inside the number prompt
  };
  for (const auto& c : cases) {
    fs::remove(folder / "JUN");
    ScriptedHost host(test::typedKeys(c.typed), closingAtTheEnd());
    DiskFileStore files(folder);
    Platform platform(host, files);
    EXPECT_THROW(runOccasionDatabase(platform, {"JUN", "JUNE"}), HostClosed) << c.typed;
    EXPECT_EQ(own.read("JUN"), c.saved) << c.typed;
  }
}

// A save that fails as the window closes is said, naming the file and the cause, and the run
// ends as a failure; the old file stays.
TEST(OccasionHostClosed, AFailedSaveOnTheWayOutSaysWhy) {
  const test::TempFolder own("data");
  const fs::path folder = own.path();
  own.put("JUN", test::monthFileBytes({"Old/1"}));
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
  EXPECT_EQ(own.read("JUN"), test::monthFileBytes({"Old/1"}));
}

TEST(OccasionHostClosed, EscapeSavesAndLeavesTheGraphicsMode) {
  const test::TempFolder own("data");
  const fs::path folder = own.path();
  ScriptedHost host(test::typedKeys("\x1bn"), closingAtTheEnd());
  DiskFileStore files(folder);
  Platform platform(host, files);
  runOccasionDatabase(platform, {"JUN", "JUNE"});
  EXPECT_EQ(platform.screen().mode(), ScreenMode::Graphics);
  EXPECT_EQ(own.read("JUN"), test::monthFileBytes({}));
}

}  // namespace
}  // namespace jk

#include <gtest/gtest.h>

#include <deque>

#include "app/run_program.h"
#include "platform/failure.h"
#include "platform/memory_file_store.h"
#include "platform/screen_image.h"

namespace jk {
namespace {

// The first key read fails as a broken platform operation would; later reads give the keys.
class FailingHost : public Host {
 public:
  void present(const Screen& screen) override { shown = &screen; }
  std::optional<Key> pollKey() override {
    if (!failed) {
      failed = true;
      throw PlatformFailure("disk not ready");
    }
    if (keys.empty()) {
      if (scripted) throw ScriptUsedUp{};
      throw HostClosed{};
    }
    if (shown && shown->mode() == ScreenMode::Text) errorText = screenText(*shown);
    const Key k = keys.front();
    keys.pop_front();
    return k;
  }
  std::int64_t ticks() override { return 0; }
  void waitForNextTick() override {}
  void beep() override { ++beeps; }
  PrinterDevice& printer() override { throw PlatformFailure("no printer"); }
  void ending(const Screen& screen) override {
    endedInGraphics = screen.mode() == ScreenMode::Graphics;
  }

  bool scripted = false;  // the keys end as a script's do, rather than by a close
  bool failed = false;
  const Screen* shown = nullptr;
  std::deque<Key> keys{Key::character('x'), Key::extended(keys::Up), Key::character(keys::Enter)};
  std::string errorText;
  int beeps = 0;
  bool endedInGraphics = false;
};

TEST(ErrorScreen, ShowsTheFixedLineWaitsForEnterAndEndsTheRun) {
  FailingHost host;
  MemoryFileStore files;
  EXPECT_EQ(runProgram(host, files), RunEnd::ErrorScreen);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(host.keys.empty());  // text and other keys before Enter were read and ignored
  EXPECT_TRUE(host.endedInGraphics);
  // Row 12 from column 30, on an otherwise empty text screen.
  const std::string row12 = host.errorText.substr(11 * 81, 80);
  EXPECT_EQ(row12.substr(29, 22), "ERROR...Enter for DOS ");
  EXPECT_EQ(row12.substr(0, 29), std::string(29, ' '));
}

// However the host ends the run while the error screen waits, it ends there, as a failure when
// the user closes it, as a used-up script when the keys run out.
TEST(ErrorScreen, AHostThatEndsWhileItWaitsEndsTheRunThere) {
  const struct {
    bool scripted;
    RunEnd end;
  } cases[] = {{false, RunEnd::ErrorScreen}, {true, RunEnd::ScriptUsedUp}};
  for (const auto& c : cases) {
    FailingHost host;
    host.keys = {Key::character('x')};
    host.scripted = c.scripted;
    MemoryFileStore files;
    EXPECT_EQ(runProgram(host, files), c.end) << c.scripted;
  }
  EXPECT_EQ(exitStatus(RunEnd::ErrorScreen), 1);
}

}  // namespace
}  // namespace jk

#include "frontends/common/key_wait.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "month/page_editor.h"
#include "platform/memory_file_store.h"
#include "platform/platform.h"
#include "platform/pointer_box.h"

namespace jk {
namespace {

struct NoMoreKeys {};

class NullPrinter : public PrinterDevice {
 public:
  void write(std::string_view) override {}
  void endJob() override {}
};

// Keeps the account of KeyWait as the window and the terminal do, with a virtual clock: where
// they would sleep until input, the next key arrives. Counts the reads and tick waits the program
// made before each sleep.
class RestingHost : public Host {
 public:
  explicit RestingHost(std::deque<Key> keys) : arriving_(std::move(keys)) {}

  void present(const Screen& screen) override { screen_ = &screen; }
  std::optional<Key> pollKey() override {
    if (auto key = wait_.take()) return key;
    ++waits_;
    const int timeoutMs = wait_.readFoundNothing(screen_);
    if (timeoutMs == KeyWait::Forever) sleep();
    if (timeoutMs == KeyWait::IdleMilliseconds) ++idleReads;
    return wait_.take();
  }
  std::int64_t ticks() override { return ticks_; }
  void waitForNextTick() override {
    ++waits_;
    if (wait_.tickAtRest(screen_)) sleep();
    ++ticks_;
  }
  void beep() override {}
  PrinterDevice& printer() override { return printer_; }

  std::vector<int> wakesBeforeSleep;  // for each sleep, the waits since the key before
  int idleReads = 0;

 private:
  void sleep() {
    wakesBeforeSleep.push_back(waits_);
    waits_ = 0;
    if (arriving_.empty()) throw NoMoreKeys{};
    wait_.push(arriving_.front());
    arriving_.pop_front();
  }

  KeyWait wait_;
  std::deque<Key> arriving_;
  const Screen* screen_ = nullptr;
  std::int64_t ticks_ = 0;
  int waits_ = 0;
  NullPrinter printer_;
};

const Key Down = Key::extended(keys::Down);
const Key Enter = Key::character(keys::Enter);

// Each key is taken and acted on, and a few passes later the loop is found at rest again.
void expectRestsSoonAfterEachKey(const RestingHost& host, std::size_t keyCount) {
  ASSERT_EQ(host.wakesBeforeSleep.size(), keyCount);
  for (int waits : host.wakesBeforeSleep) EXPECT_LE(waits, 6);
}

TEST(KeyWait, PointerBoxesSleepUntilTheNextKeyWithOrWithoutTheirTickPause) {
  for (double pause : {0.05, 0.02}) {
    SCOPED_TRACE(pause);
    RestingHost host({Down, Down, Enter});
    MemoryFileStore files;
    Platform platform(host, files);
    PointerBox box{.start = {3, 10}, .pauseSeconds = pause};
    box.move = [](const Key& key, PointerCell cell) { return moveInColumn(key, cell, 3, 9); };
    try {
      EXPECT_EQ(runPointerBox(platform, box), (PointerCell{5, 10}));
    } catch (NoMoreKeys) {
      FAIL() << "the box took no key";
    }
    expectRestsSoonAfterEachKey(host, 3);
    // Tick waits pace the menu's loop; the others wait a little before they sleep.
    if (pause > 0.03) {
      EXPECT_EQ(host.idleReads, 0);
    }
    EXPECT_LE(host.idleReads, 2 * 3);
  }
}

TEST(KeyWait, TheMonthPageSleepsWithItsMarkShownWhileEditedAndOnceFinished) {
  RestingHost host({Key::character('A'), Key::extended(keys::Right), Enter, Enter});
  MemoryFileStore files;
  Platform platform(host, files);
  platform.screen().setMode(ScreenMode::Graphics);
  editMonthPage(platform);
  expectRestsSoonAfterEachKey(host, 4);
}

TEST(KeyWait, APauseOfManyTicksIsWaitedOut) {
  RestingHost host({});
  MemoryFileStore files;
  Platform platform(host, files);
  platform.readKey();
  platform.pause(2.0);
  EXPECT_EQ(host.ticks(), pauseTicks(2.0));
  EXPECT_TRUE(host.wakesBeforeSleep.empty());
}

TEST(KeyWait, ALoopThatChangesTheScreenEachPassNeverSleeps) {
  for (bool ticked : {true, false}) {
    SCOPED_TRACE(ticked);
    RestingHost host({});
    MemoryFileStore files;
    Platform platform(host, files);
    for (int pass = 0; pass < 50; ++pass) {
      platform.readKey();
      platform.screen().putCell(1, 1, pass % 2 ? 'x' : 'o');
      if (ticked) platform.pause(0.05);
    }
    EXPECT_TRUE(host.wakesBeforeSleep.empty());
    EXPECT_EQ(host.idleReads, ticked ? 0 : 49);  // untimed: it never pins the processor
  }
}

}  // namespace
}  // namespace jk

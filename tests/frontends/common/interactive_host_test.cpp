#include "frontends/common/interactive_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/common/screen_dump.h"
#include "platform/failure.h"
#include "support/temp_folder.h"

namespace jk {
namespace {

// Milliseconds since the start, moved only by the fake front end's sleeps.
struct FakeTime {
  std::int64_t milliseconds = 0;
};

class FakeClock : public Clock {
 public:
  explicit FakeClock(const FakeTime& time) : time_(time) {}
  std::int64_t ticks() const override { return tickAt(time_.milliseconds); }
  int millisecondsToNextTick() const override { return millisecondsToTick(ticks() + 1); }
  int millisecondsToTick(std::int64_t tick) const override {
    std::int64_t at = time_.milliseconds;
    while (tickAt(at) < tick) ++at;
    return std::max(1, static_cast<int>(at - time_.milliseconds));
  }

 private:
  static std::int64_t tickAt(std::int64_t milliseconds) {
    return static_cast<std::int64_t>(static_cast<double>(milliseconds) * TicksPerSecond / 1000);
  }
  const FakeTime& time_;
};

// A printer whose every write waits on its destination once, as a pipe with no reader would.
class WaitingPrinter : public PrinterDevice {
 public:
  void write(std::string_view) override { hook_(); }
  void endJob() override {}
  void setWaitHook(PrinterWaitHook hook) override { hook_ = std::move(hook); }

 private:
  PrinterWaitHook hook_;
};

class RecordingPictures : public PicturePrinter {
 public:
  void printPicture(const ScreenPixels&, ScreenMode) override { ++pages; }
  int pages = 0;
};

// A front end with no display: it writes down what the host asks of it, and its events are what
// the test says happens while it waits. A wait that nothing ends sleeps out its time.
class FakeFrontEnd : public InteractiveHost {
 public:
  FakeFrontEnd(MessageLog& log, FakeTime& time, std::unique_ptr<ScreenDumper> dumper = nullptr)
      : InteractiveHost(std::make_unique<WaitingPrinter>(), std::move(dumper), log,
                        std::make_unique<FakeClock>(time)),
        time_(time) {}

  void beep() override { calls.push_back("beep"); }

  using InteractiveHost::atRest;
  using InteractiveHost::dumpScreen;
  using InteractiveHost::queueKey;
  using InteractiveHost::requestClose;
  using InteractiveHost::waitingForKey;

  // Runs in every pumpEvents, with its timeout; returns true when it brought input (a key, a
  // close) that ends the wait.
  std::function<bool(int timeoutMs)> events = [](int) { return false; };
  std::vector<std::string> calls;

 protected:
  void pumpEvents(int timeoutMs) override {
    calls.push_back(timeoutMs == KeyWait::Forever ? "pump forever"
                                                  : "pump " + std::to_string(timeoutMs));
    if (events(timeoutMs)) return;
    if (timeoutMs == KeyWait::Forever) throw std::logic_error("asleep with nothing to wake it");
    time_.milliseconds += timeoutMs;
  }
  void show(const Frame&) override { calls.push_back("show"); }
  void showMessage(const std::string& text) override { calls.push_back("message " + text); }

 private:
  FakeTime& time_;
};

// The program's polling loop: read a key without waiting, show the same screen, again.
Key readUntilKey(FakeFrontEnd& host, const Screen& screen) {
  for (int pass = 0; pass < 100; ++pass) {
    host.present(screen);
    if (auto key = host.pollKey()) return *key;
  }
  throw std::logic_error("no key in 100 passes");
}

std::size_t firstOf(const std::vector<std::string>& calls, const std::string& call) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == call) return i;
  }
  return calls.size();
}

TEST(InteractiveHost, RestsUntilInputWithTheScreenShown) {
  MessageLog log;
  FakeTime time;
  FakeFrontEnd host(log, time);
  const Screen screen;
  bool restedWaitingForKey = false;
  host.events = [&](int timeoutMs) {
    if (timeoutMs != KeyWait::Forever) return false;
    restedWaitingForKey = host.atRest() && host.waitingForKey();
    host.queueKey(Key::character('A'));
    return true;
  };
  EXPECT_EQ(readUntilKey(host, screen), Key::character('A'));
  const std::size_t rest = firstOf(host.calls, "pump forever");
  ASSERT_LT(rest, host.calls.size());
  EXPECT_LT(firstOf(host.calls, "show"), rest);  // shown before sleeping
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "show"), 1);
  EXPECT_TRUE(restedWaitingForKey);
  EXPECT_FALSE(host.atRest());
  EXPECT_FALSE(host.waitingForKey());
  EXPECT_LT(time.milliseconds, 100);  // at rest no time was slept away in short waits
}

TEST(InteractiveHost, AMessageGoesAfterItsTime) {
  MessageLog log;
  FakeTime time;
  FakeFrontEnd host(log, time);
  const Screen screen;
  std::int64_t takenAwayAt = -1;
  host.events = [&](int timeoutMs) {
    if (timeoutMs != KeyWait::Forever) return false;
    takenAwayAt = time.milliseconds;
    host.queueKey(Key::character(keys::Enter));
    return true;
  };
  host.present(screen);
  log.report("printed 12 bytes to lpt");
  ASSERT_FALSE(host.calls.empty());
  EXPECT_EQ(host.calls.back(), "message printed 12 bytes to lpt");  // at once
  EXPECT_EQ(readUntilKey(host, screen), Key::character(keys::Enter));
  const auto gone = std::find(host.calls.begin(), host.calls.end(), "message ");
  ASSERT_NE(gone, host.calls.end());
  EXPECT_EQ(*(gone + 1), "pump forever");  // the rest went on until a key
  // Six seconds of 18.2065 ticks: the message goes at tick 109, which begins at 5987 ms.
  EXPECT_GE(takenAwayAt, 5987);
  EXPECT_LT(takenAwayAt, 6100);
}

// A front end with a screen dumper into a folder of its own and a screen shown, for a printer
// wait to meet.
struct DumpingFrontEnd {
  DumpingFrontEnd() { host.present(screen); }

  const test::TempFolder folder{"dumps"};
  MessageLog log;
  FakeTime time;
  RecordingPictures pictures;
  const Screen screen;
  FakeFrontEnd host{log, time, std::make_unique<ScreenDumper>(folder.path(), &pictures, log)};
};

TEST(InteractiveHost, NoScreenDumpIsPrintedWhileThePrinterWaits) {
  DumpingFrontEnd front;
  FakeFrontEnd& host = front.host;
  host.events = [&](int) {
    host.dumpScreen();  // the screen dump key, pressed while the job waits
    return false;
  };
  host.printer().write("a line\r\n");
  EXPECT_TRUE(std::filesystem::exists(front.folder / "jkcal-screen-001.png"));
  EXPECT_EQ(front.pictures.pages, 0);
  EXPECT_LT(firstOf(host.calls, "show"), firstOf(host.calls, "pump 0"));  // shown while waiting

  host.events = [](int) { return false; };
  host.dumpScreen();  // the job is over: printed again
  EXPECT_TRUE(std::filesystem::exists(front.folder / "jkcal-screen-002.png"));
  EXPECT_EQ(front.pictures.pages, 1);
}

TEST(InteractiveHost, ACloseDuringAPrinterWaitEndsTheProgram) {
  DumpingFrontEnd front;
  FakeFrontEnd& host = front.host;
  host.events = [&](int) {
    host.requestClose();
    return true;
  };
  try {
    host.printer().write("a line\r\n");
    FAIL() << "the close did not end the wait";
  } catch (const HostClosed& closed) {
    EXPECT_FALSE(closed.bySignal);
  }
  EXPECT_THROW(host.pollKey(), HostClosed);  // and every wait after it
  host.dumpScreen();                         // the printer no longer counts as waiting
  EXPECT_EQ(front.pictures.pages, 1);
}

}  // namespace
}  // namespace jk

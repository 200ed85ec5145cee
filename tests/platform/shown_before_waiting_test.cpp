#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/platform.h"

namespace jk {
namespace {

// Records which version of the screen was shown last, and what was shown when the printer was
// first given bytes.
class WatchingHost : public Host {
 public:
  struct Device : PrinterDevice {
    void write(std::string_view) override {
      shownAtWrite.push_back(host->shown == screen->version());
    }
    void endJob() override { shownAtEnd = host->shown == screen->version(); }
    WatchingHost* host = nullptr;
    const Screen* screen = nullptr;
    std::vector<bool> shownAtWrite;
    bool shownAtEnd = false;
  };

  WatchingHost() { device.host = this; }
  void present(const Screen& screen) override { shown = screen.version(); }
  std::optional<Key> pollKey() override { throw HostClosed{}; }
  std::int64_t ticks() override { return 0; }
  void waitForNextTick() override {}
  void beep() override {}
  PrinterDevice& printer() override { return device; }

  std::uint64_t shown = ~std::uint64_t{0};
  Device device;
};

// Notes whether the screen was shown when a file was read or written.
struct WatchingFiles : FileStore {
  bool readFile(std::string_view, const Take&) override {
    shownAtRead = host->shown == screen->version();
    return false;
  }
  void writeWholeFile(std::string_view, std::string_view) override {
    shownAtWrite = host->shown == screen->version();
  }
  WatchingHost* host = nullptr;
  const Screen* screen = nullptr;
  bool shownAtRead = false;
  bool shownAtWrite = false;
};

// A printer or a disk can keep the program waiting: what it drew is on the screen first.
TEST(ShownBeforeWaiting, ThePrinterAndTheFilesFindTheScreenShown) {
  WatchingHost host;
  WatchingFiles files;
  Platform platform(host, files);
  host.device.screen = files.screen = &platform.screen();
  files.host = &host;
  platform.screen().writeText("PRINTING...");
  platform.printer().writeText("ab");
  platform.screen().writeText("DONE");
  platform.printer().endJob();
  EXPECT_EQ(host.device.shownAtWrite, (std::vector<bool>{true, true}));
  EXPECT_TRUE(host.device.shownAtEnd);

  platform.screen().writeText("Loading JAN...");
  platform.files().readFile("JAN", [](std::string_view) { return true; });
  EXPECT_TRUE(files.shownAtRead);
  platform.screen().writeText("Saving JAN...");
  platform.files().writeWholeFile("JAN", "");
  EXPECT_TRUE(files.shownAtWrite);
}

}  // namespace
}  // namespace jk

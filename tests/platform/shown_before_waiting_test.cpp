/*
 * Checks that the latest screen contents have been shown before the printer or the file store is
 * given work. The host's watch callback records the version it was shown in Shown, and the
 * watching printer and files compare that with the screen's present version when they are called.
 * Text written before each operation makes the last shown version stale, so every step needs a
 * fresh showing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frontends/headless/scripted_host.h"
#include "platform/failure.h"
#include "platform/platform.h"

namespace jk {
namespace {

// The version of the screen shown last, and what was shown when the printer or the files were
// first given work.
struct Shown {
  const Screen* screen = nullptr;
  // The largest value stands for nothing shown yet, so current() is false until the watch callback
  // runs.
  std::uint64_t version = ~std::uint64_t{0};
  bool current() const { return version == screen->version(); }
};

struct WatchingPrinter : PrinterDevice {
  explicit WatchingPrinter(const Shown& shown) : shown(shown) {}
  void write(std::string_view) override { shownAtWrite.push_back(shown.current()); }
  void endJob() override { shownAtEnd = shown.current(); }
  const Shown& shown;
  std::vector<bool> shownAtWrite;
  bool shownAtEnd = false;
};

struct WatchingFiles : FileStore {
  explicit WatchingFiles(const Shown& shown) : shown(shown) {}
  bool readFile(std::string_view, const Take&) override {
    shownAtRead = shown.current();
    return false;
  }
  void writeWholeFile(std::string_view, std::string_view) override {
    shownAtWrite = shown.current();
  }
  void removeFile(std::string_view) override {}
  const Shown& shown;
  bool shownAtRead = false;
  bool shownAtWrite = false;
};

// A printer or a disk can keep the program waiting: what it drew is on the screen first.
TEST(ShownBeforeWaiting, ThePrinterAndTheFilesFindTheScreenShown) {
  Shown shown;
  auto owned = std::make_unique<WatchingPrinter>(shown);
  // Ownership moves to the host below, but the object stays where it is, so this reference still
  // reaches its records.
  WatchingPrinter& printer = *owned;
  ScriptedHost host({}, {.printer = std::move(owned), .watch = [&shown](const Screen& screen) {
                           shown.version = screen.version();
                         }});
  WatchingFiles files(shown);
  Platform platform(host, files);
  // The host and printer are built before the screen exists, so the pointer is filled in here. It
  // must be set before any printing, because current() follows it.
  shown.screen = &platform.screen();
  platform.screen().writeText("PRINTING...");
  platform.printer().writeText("ab");
  platform.screen().writeText("DONE");
  platform.printer().endJob();
  // Without this check, a printer never written to would pass the next comparison with two empty
  // lists.
  ASSERT_FALSE(printer.shownAtWrite.empty());
  EXPECT_EQ(printer.shownAtWrite, std::vector<bool>(printer.shownAtWrite.size(), true));
  EXPECT_TRUE(printer.shownAtEnd);

  platform.screen().writeText("Loading JAN...");
  platform.files().readFile("JAN", [](std::string_view) { return true; });
  EXPECT_TRUE(files.shownAtRead);
  platform.screen().writeText("Saving JAN...");
  platform.files().writeWholeFile("JAN", "");
  EXPECT_TRUE(files.shownAtWrite);
}

}  // namespace
}  // namespace jk

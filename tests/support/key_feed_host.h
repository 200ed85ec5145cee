#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_store.h"
#include "platform/host.h"

namespace jk::test {

// A host for key storms and fuzzing: keys from a list, handed over one per read in order;
// virtual time that moves one tick per wait or empty read; a printer that counts what it takes
// and can be made to fail at its Nth write; nothing shown. Once the keys are used up the next
// empty read ends the run (ScriptUsedUp).
class KeyFeedHost : public Host {
 public:
  // `printerFailsAt` 0: the printer never fails.
  KeyFeedHost(const std::vector<Key>& keys, std::size_t& next, int printerFailsAt = 0);

  void present(const Screen& screen) override {
    if (observer) observer(screen);
  }
  std::function<void(const Screen&)> observer;
  std::optional<Key> pollKey() override;
  std::int64_t ticks() override { return ticks_; }
  void waitForNextTick() override { ++ticks_; }
  void beep() override {}
  PrinterDevice& printer() override { return printer_; }
  void report(const std::string& message) override { reports.push_back(message); }

  std::vector<std::string> reports;

 private:
  class CountingPrinter : public PrinterDevice {
   public:
    explicit CountingPrinter(int failsAt) : failsAt_(failsAt) {}
    void write(std::string_view bytes) override;
    void endJob() override {}

   private:
    int failsAt_;
    int writes_ = 0;
  };

  const std::vector<Key>& keys_;
  std::size_t& next_;
  std::int64_t ticks_ = 0;
  CountingPrinter printer_;
};

// Sees the screen as it is shown, with the number of keys read so far.
using ScreenWatch = std::function<void(const Screen&, std::size_t keysRead)>;

// Runs the program on the keys until they are used up, starting it again whenever it ends
// (Q, the error screen), as a user would. Returns how many times it was started. Any exception
// but the program's own ways to end passes on.
int runProgramOnKeys(const std::vector<Key>& keys, FileStore& files, int printerFailsAt = 0,
                     const ScreenWatch& watch = {});

// What is wrong with the month files in a folder: a file that is not one of JAN .. DEC (a file
// left beside them), or a month file not in the exact format the program writes (80 quoted
// lines). Empty when all is well.
std::string monthFolderProblems(const std::string& folder);

// A key for a fuzzer's byte: the keys that steer the screens for 0..31, the character itself
// from 32 on.
Key keyForByte(std::uint8_t byte);

}  // namespace jk::test

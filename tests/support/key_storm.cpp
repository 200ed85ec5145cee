/*
 * Feeds long runs of keys to the program and checks the files it leaves. runProgramOnKeys() turns
 * the keys into one script for one host and starts the program on it again and again, so the place
 * in the script and the printer's write count carry over between starts. monthFolderProblems()
 * gathers its findings as text, one line after another, and keyForByte() supplies keys from raw
 * bytes.
 */
#include "support/key_storm.h"

#include <array>
#include <filesystem>
#include <memory>
#include <set>

#include "app/run_program.h"
#include "frontends/headless/scripted_host.h"
#include "occasions/occasion_format.h"
#include "platform/failure.h"
#include "support/folder_names.h"
#include "support/read_file.h"

namespace jk::test {

namespace {

// Takes every job and fails one write of the storm, as a printer running out of paper would.
class FailingPrinter : public PrinterDevice {
 public:
  explicit FailingPrinter(int failsAt) : failsAt_(failsAt) {}
  void write(std::string_view) override {
    // Only the write whose number equals failsAt_ throws; later ones pass. Counting starts at 1,
    // so 0 never matches.
    if (++writes_ == failsAt_) throw PlatformFailure("printer not ready");
  }
  void endJob() override {}

 private:
  int failsAt_;
  int writes_ = 0;
};

}  // namespace

int runProgramOnKeys(const std::vector<Key>& keys, FileStore& files, int printerFailsAt,
                     const ScreenWatch& watch) {
  std::vector<ScriptStep> script;
  script.reserve(keys.size());
  for (const Key& key : keys) script.push_back(ScriptKey{key});
  ScriptedHost::Setup setup{.printer = std::make_unique<FailingPrinter>(printerFailsAt)};
  // The watch has to be in the setup before the host exists, so it captures this pointer by
  // reference and sees the address assigned after construction. It must not be called before that.
  ScriptedHost* running = nullptr;
  if (watch) {
    setup.watch = [&watch, &running](const Screen& screen) {
      watch(screen, running->stepsTaken());
    };
  }
  ScriptedHost host(std::move(script), std::move(setup));
  running = &host;
  int starts = 0;
  for (;;) {
    ++starts;
    const std::size_t before = host.stepsTaken();
    const RunEnd end = runProgram(host, files);
    const std::size_t after = host.stepsTaken();
    // The last test stops a program that ends without taking a key, which would otherwise be
    // restarted for ever. With 5 keys, a first start that takes 3 leads to a second; once that has
    // taken the other 2, after is 5 and the result is 2. An empty list still gives one start.
    if (end == RunEnd::ScriptUsedUp || after >= keys.size() || after == before) return starts;
  }
}

std::string monthFolderProblems(const std::string& folder) {
  static constexpr std::array<const char*, 12> Months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::set<std::string> months(Months.begin(), Months.end());
  std::string problems;
  // Goes by what is present, so a missing month is no problem and an empty folder gives an empty
  // result.
  for (const std::string& name : folderNames(folder)) {
    if (!months.contains(name)) {
      problems += "left beside the month files: " + name + "\n";
      continue;
    }
    const std::string bytes = readFile(std::filesystem::path(folder) / name);
    try {
      // Reading the fields and writing them out again must give the same bytes, which also shows
      // up differences that the reader itself accepts.
      if (occasionFileBytes(readOccasionFields(bytes, name)) != bytes) {
        problems += name + " is not in the exact format\n";
      }
    } catch (const PlatformFailure& failure) {
      // A file that cannot be read as occasions becomes an entry in the report, and the loop goes
      // on to the remaining files.
      problems += std::string(failure.what()) + "\n";
    }
  }
  return problems;
}

Key keyForByte(std::uint8_t byte) {
  // Enter, Down and Right stand here twice (0 and 6, 3 and 7, 5 and 8), so evenly spread bytes
  // pick them more often.
  static constexpr std::array<Key, 32> Steering = {Key::character(keys::Enter),
                                                   Key::character(keys::Escape),
                                                   Key::extended(keys::Up),
                                                   Key::extended(keys::Down),
                                                   Key::extended(keys::Left),
                                                   Key::extended(keys::Right),
                                                   Key::character(keys::Enter),
                                                   Key::extended(keys::Down),
                                                   Key::extended(keys::Right),
                                                   Key::extended(keys::Home),
                                                   Key::extended(keys::End),
                                                   Key::extended(keys::PgUp),
                                                   Key::extended(keys::PgDn),
                                                   Key::extended(keys::Ins),
                                                   Key::extended(keys::Del),
                                                   Key::character(keys::Backspace),
                                                   Key::character(keys::Tab),
                                                   Key::extended(keys::function(1)),
                                                   Key::extended(keys::function(2)),
                                                   Key::extended(keys::function(10)),
                                                   Key::extended(keys::F11),
                                                   Key::extended(keys::F12),
                                                   Key::character(0),
                                                   Key::character(26),
                                                   Key::character('y'),
                                                   Key::character('n'),
                                                   Key::character('e'),
                                                   Key::character('d'),
                                                   Key::character('p'),
                                                   Key::character('m'),
                                                   Key::extended(0),
                                                   Key::extended(255)};
  // Bytes below 32 are places in the table, not control codes: 13 gives Ins, while Enter comes
  // from 0 or 6. The letter y comes from both 24 and its own code, 121.
  return byte < Steering.size() ? Steering[byte] : Key::character(byte);
}

}  // namespace jk::test

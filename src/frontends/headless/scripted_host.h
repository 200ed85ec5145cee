#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "frontends/common/options.h"
#include "frontends/headless/key_script.h"
#include "platform/file_store.h"
#include "platform/host.h"
#include "platform/picture_printer.h"
#include "platform/screen.h"
#include "system/message_log.h"

namespace jk {

// The program with no display, driven by a key script: the headless host (jkcal --headless) and
// the tests. Keys come from the script, time is virtual, and what a user would see, hear and
// print is kept. Given an out folder it writes there NAME.png and NAME.txt, jkcal-screen-NNN.png,
// events.jsonl (one JSON object a line) and printer.prn; without one, everything stays in memory.
//   Supports: every key the program reads ({Chr N} and {Ext N} for any code); virtual time, in
//   which waits and pauses take none; snapshots of the screen as PNG and text; the events (beep,
//   mode, print, printer-failure, dump, snap, message, end); every printer destination
//   (printer.prn in the out folder by default); the screen dump ({PrtSc}, and a page on a PDF or
//   spooler printer); messages as events and on standard error.
//   Not: a screen shown to anyone, sound, full screen, a cursor, signals (the default action
//   ends the run), and a printer's 30 s of real waiting (virtual time does not shorten it).
class ScriptedHost : public Host {
 public:
  struct Setup {
    std::filesystem::path outDir;  // empty: nothing is written anywhere
    // Where printouts go; none: printer.prn in the out folder, or kept in memory.
    std::unique_ptr<PrinterDevice> printer;
    // Where messages go besides the events (standard error for the headless command), so that a
    // printer made before the host can report into the same place; none: kept in memory only.
    MessageLog* log = nullptr;
    // Once the script is used up the user closes the host (HostClosed), instead of the run
    // ending there (ScriptUsedUp).
    bool closeWhenUsedUp = false;
    // Called with the screen each time the program shows it, for a test that looks at every
    // screen on the way (the key storm).
    std::function<void(const Screen&)> watch = nullptr;
  };

  // Throws std::runtime_error (not a PlatformFailure) when the out folder cannot be used.
  ScriptedHost(std::vector<ScriptStep> script, Setup setup);
  explicit ScriptedHost(std::vector<ScriptStep> script);  // everything in memory
  ~ScriptedHost() override;
  ScriptedHost(const ScriptedHost&) = delete;  // its printer refers back to it
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  void present(const Screen& screen) override {
    screen_ = &screen;
    if (setup_.watch) setup_.watch(screen);
  }
  std::optional<Key> pollKey() override;
  std::int64_t ticks() override;
  void waitForNextTick() override;
  void beep() override { event("beep"); }
  PrinterDevice& printer() override { return *printer_; }
  void modeChanged(ScreenMode mode) override;
  void ending(const Screen& screen) override;
  void report(const std::string& message) override;

  // Records the end event (the final snapshot was taken as the program ended).
  void finish(RunEnd end);
  // How many steps of the script are done (a key once it was read). The program may be run
  // again on the same host, as a user starts it again: it goes on with the next step.
  std::size_t stepsTaken() const { return next_; }

  // Every snapshot by name, "final" included.
  const std::map<std::string, Screen>& snapshots() const { return snapshots_; }
  const std::vector<std::string>& events() const { return events_; }
  const std::vector<std::string>& messages() const { return messages_; }
  // How many events of that kind there were ("beep", "print", ...).
  int count(const std::string& kind) const;
  // The bytes printed when no printer was given and there is no out folder; the jobs ended.
  const std::string& printed() const;
  int printJobs() const;

 private:
  class RecordingPrinter;
  class MemoryPrinter;
  void event(const std::string& kind, const std::string& fields = "");
  void idle();
  void dump();
  void snapshot(const std::string& name);
  // Lets `ticks` quiet ticks pass; true once they have.
  bool settled(int ticks);
  // What a read does once the script is used up.
  [[noreturn]] void usedUp();

  Setup setup_;
  std::vector<ScriptStep> script_;
  std::size_t next_ = 0;
  MemoryPrinter* memory_ = nullptr;  // the printer, when it keeps the bytes in memory
  std::unique_ptr<PrinterDevice> printer_;
  std::ofstream eventsFile_;
  const Screen* screen_ = nullptr;
  std::int64_t microseconds_ = 0;
  std::int64_t quietUntil_ = -1;  // tick up to which reads find no key, for waits and settling
  int dumps_ = 0;
  std::map<std::string, Screen> snapshots_;
  std::vector<std::string> events_;
  std::vector<std::string> messages_;
};

// Runs the program on a scripted host to its end and records the end event.
RunEnd runScriptedSession(ScriptedHost& host, FileStore& files);

// The headless run the command line asks for: its key script, out folder and printer.
RunEnd runHeadless(const Options& options);

}  // namespace jk

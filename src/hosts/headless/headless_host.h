#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "hosts/command_line.h"
#include "hosts/headless/key_script.h"
#include "hosts/message_log.h"
#include "hosts/printing/picture_printer.h"
#include "platform/file_store.h"
#include "platform/host.h"

namespace jk {

// A host with no display: keys come from a script, time is virtual, and what a user would see,
// hear and print is written into an output folder (snapshots, events.jsonl, printer bytes).
// Messages go to standard error and into the events as "message" with their "text".
class HeadlessHost : public Host {
 public:
  // Throws PlatformFailure-free std::runtime_error when the output folder cannot be used.
  // Messages go through `log` when one is given (so that a printer made before the host can
  // report into the same place), else through the host's own.
  HeadlessHost(std::vector<ScriptStep> script, std::filesystem::path outDir,
               std::unique_ptr<PrinterDevice> printer, MessageLog* log = nullptr);
  ~HeadlessHost() override;

  void present(const Screen& screen) override { screen_ = &screen; }
  std::optional<Key> pollKey() override;
  std::int64_t ticks() override;
  void waitForNextTick() override;
  void beep() override { event("beep"); }
  PrinterDevice& printer() override { return *printer_; }
  void modeChanged(ScreenMode mode) override;
  void ending(const Screen& screen) override;
  void report(const std::string& message) override { log_.report(message); }

  // Writes the end event (final.png/final.txt were written as the program ended).
  void finish(RunEnd end);
  void snapshot(const std::string& name);
  // Called with every snapshot taken (final included), for callers that inspect the screen.
  void setSnapshotObserver(std::function<void(const std::string&, const Screen&)> observer) {
    snapshotObserver_ = std::move(observer);
  }

 private:
  class RecordingPrinter;
  void event(const std::string& kind, const std::string& fields = "");
  void idle();
  void dump();
  // Lets one quiet tick pass; true once it has.
  bool settled(int ticks);

  MessageLog ownLog_;
  MessageLog& log_;
  std::vector<ScriptStep> script_;
  std::size_t next_ = 0;
  std::filesystem::path outDir_;
  std::unique_ptr<PrinterDevice> printer_;
  PicturePrinter* pictures_ = nullptr;  // the printer, when it prints screen dumps too
  std::ofstream events_;
  const Screen* screen_ = nullptr;
  std::int64_t microseconds_ = 0;
  std::int64_t quietUntil_ = -1;  // tick up to which reads find no key, for waits and settling
  int dumps_ = 0;
  std::function<void(const std::string&, const Screen&)> snapshotObserver_;
};

// Runs the program on a headless host to its end and writes the final snapshot and end event.
RunEnd runHeadlessSession(HeadlessHost& host, FileStore& files);

// The headless run the command line asks for: its key script, output folder and printer.
RunEnd runHeadless(const Options& options);

}  // namespace jk

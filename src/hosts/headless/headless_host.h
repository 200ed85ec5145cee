#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/key_script.h"
#include "hosts/printing/picture_printer.h"
#include "hosts/printing/print_report.h"
#include "platform/host.h"

namespace jk {

// Makes the run's printer, which tells each finished job to the report it is given.
using PrinterFactory = std::function<std::unique_ptr<PrinterDevice>(PrintReport)>;

// A host with no display: keys come from a script, time is virtual, and what a user would see,
// hear and print is written into an output folder (snapshots, events.jsonl, printer bytes).
class HeadlessHost : public Host {
 public:
  // With no printer factory the printer's bytes go to printer.prn in the output folder. Throws
  // PlatformFailure-free std::runtime_error when the output folder cannot be used.
  HeadlessHost(std::vector<ScriptStep> script, std::filesystem::path outDir,
               const PrinterFactory& printer = {});

  void present(const Screen& screen) override { screen_ = &screen; }
  std::optional<Key> pollKey() override;
  std::int64_t ticks() override;
  void waitForNextTick() override;
  void beep() override { event("beep"); }
  PrinterDevice& printer() override { return *printer_; }
  void modeChanged(ScreenMode mode) override;
  void ending(const Screen& screen) override;

  // Writes the end event (final.png/final.txt were written as the program ended).
  void finish(const std::string& reason);
  void snapshot(const std::string& name);
  // A line for the user (where a job or a screen dump went): a report event, and the message
  // sink's when one is set.
  void report(const std::string& message);
  void setMessageSink(std::function<void(const std::string&)> sink) { messages_ = std::move(sink); }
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
  std::function<void(const std::string&)> messages_;
};

// Runs the program on a headless host to its end and writes the final snapshot and end event.
// Returns the exit status: 0 for a normal end or a used-up script, 1 after the error screen.
int runHeadlessSession(HeadlessHost& host, const std::filesystem::path& dataDir);

// Thrown by the headless host when the script is used up and the program has settled.
struct ScriptExhausted {};

}  // namespace jk

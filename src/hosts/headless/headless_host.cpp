#include "hosts/headless/headless_host.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "app/run_program.h"
#include "hosts/printer_destination.h"
#include "hosts/screen_snapshot.h"
#include "platform/failure.h"
#include "platform/screen_image.h"

namespace jk {

namespace {

constexpr std::int64_t IdleMicroseconds = 1000;  // what an empty read lets pass

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 32) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", b);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

// Counts the bytes a job's destination accepted, and records the job and its failures.
class HeadlessHost::RecordingPrinter : public PrinterDevice {
 public:
  RecordingPrinter(HeadlessHost& host, std::unique_ptr<PrinterDevice> device)
      : host_(host), device_(std::move(device)) {}
  void write(std::string_view bytes) override {
    try {
      device_->write(bytes);
    } catch (const PlatformFailure&) {
      fail();
      throw;
    }
    accepted_ += static_cast<std::int64_t>(bytes.size());
  }
  void endJob() override {
    try {
      device_->endJob();
    } catch (const PlatformFailure&) {
      fail();
      throw;
    }
    host_.event("print", "\"bytes\": " + std::to_string(accepted_));
    accepted_ = 0;
  }

 private:
  void fail() {
    host_.event("printer-failure");
    accepted_ = 0;
  }
  HeadlessHost& host_;
  std::unique_ptr<PrinterDevice> device_;
  std::int64_t accepted_ = 0;
};

HeadlessHost::HeadlessHost(std::vector<ScriptStep> script, std::filesystem::path outDir,
                           const PrinterFactory& printer)
    : script_(std::move(script)), outDir_(std::move(outDir)) {
  std::error_code ec;
  std::filesystem::create_directories(outDir_, ec);
  events_.open(outDir_ / "events.jsonl", std::ios::trunc);
  if (!events_) throw std::runtime_error("cannot write into the output folder " + outDir_.string());
  PrintReport reportJob = [this](const std::string& message) { report(message); };
  std::unique_ptr<PrinterDevice> device =
      printer ? printer(reportJob)
              : std::make_unique<FilePrinterDevice>(outDir_ / "printer.prn", reportJob);
  pictures_ = dynamic_cast<PicturePrinter*>(device.get());
  printer_ = std::make_unique<RecordingPrinter>(*this, std::move(device));
}

std::int64_t HeadlessHost::ticks() {
  return static_cast<std::int64_t>(
      std::floor(static_cast<double>(microseconds_) * TicksPerSecond / 1e6));
}

void HeadlessHost::waitForNextTick() {
  const std::int64_t target = ticks() + 1;
  microseconds_ =
      static_cast<std::int64_t>(std::ceil(static_cast<double>(target) * 1e6 / TicksPerSecond));
  while (ticks() < target) ++microseconds_;
}

void HeadlessHost::idle() {
  microseconds_ += IdleMicroseconds;
}

bool HeadlessHost::settled(int quietTicks) {
  if (quietUntil_ < 0) quietUntil_ = ticks() + quietTicks;
  if (ticks() < quietUntil_) {
    idle();
    return false;
  }
  quietUntil_ = -1;
  return true;
}

std::optional<Key> HeadlessHost::pollKey() {
  while (next_ < script_.size()) {
    const ScriptStep& step = script_[next_];
    if (const auto* key = std::get_if<ScriptKey>(&step)) {
      ++next_;
      return key->key;
    }
    if (const auto* wait = std::get_if<ScriptWait>(&step)) {
      if (!settled(wait->ticks)) return std::nullopt;
    } else if (const auto* snap = std::get_if<ScriptSnap>(&step)) {
      if (!settled(1)) return std::nullopt;
      snapshot(snap->name);
    } else {
      dump();
    }
    ++next_;
  }
  if (settled(1)) {
    snapshot("final");
    screen_ = nullptr;  // the screen goes with the program as the exception unwinds it
    throw ScriptExhausted{};
  }
  return std::nullopt;
}

// The screen as a PNG in the out folder and, where the printer takes pictures, on a page. A page
// that cannot be printed is reported; the program goes on, as with the other hosts' dumps.
void HeadlessHost::dump() {
  const std::string file = "dump-" + std::to_string(++dumps_) + ".png";
  if (screen_) writeScreenPng(outDir_ / file, *screen_);
  event("dump", "\"file\": \"" + file + "\"");
  if (!screen_ || !pictures_) return;
  try {
    pictures_->printPicture(renderScreen(*screen_), screen_->mode());
  } catch (const PlatformFailure& failure) {
    report(std::string("screen dump failed: ") + failure.what());
  }
}

void HeadlessHost::report(const std::string& message) {
  event("report", "\"message\": " + jsonString(message));
  if (messages_) messages_(message);
}

void HeadlessHost::snapshot(const std::string& name) {
  if (screen_) {
    try {
      writeScreenPng(outDir_ / (name + ".png"), *screen_);
      writeScreenText(outDir_ / (name + ".txt"), *screen_);
    } catch (const PlatformFailure& e) {
      // The output folder is the host's, not the program's: this ends the run, not on the
      // program's error screen.
      throw std::runtime_error(e.what());
    }
  }
  if (screen_ && snapshotObserver_) snapshotObserver_(name, *screen_);
  if (name != "final") event("snap", "\"name\": \"" + name + "\"");
}

void HeadlessHost::modeChanged(ScreenMode mode) {
  event("mode",
        std::string("\"mode\": \"") + (mode == ScreenMode::Text ? "text" : "graphics") + "\"");
}

void HeadlessHost::event(const std::string& kind, const std::string& fields) {
  events_ << "{\"tick\": " << ticks() << ", \"event\": \"" << kind << "\"";
  if (!fields.empty()) events_ << ", " << fields;
  events_ << "}\n";
  events_.flush();
}

void HeadlessHost::ending(const Screen& screen) {
  screen_ = &screen;
  snapshot("final");
  screen_ = nullptr;  // the screen goes with the program
}

void HeadlessHost::finish(const std::string& reason) {
  event("end", "\"reason\": \"" + reason + "\"");
}

}  // namespace jk

namespace jk {

int runHeadlessSession(HeadlessHost& host, const std::filesystem::path& dataDir) {
  try {
    const EndReason reason = runProgram(host, FileStore(dataDir));
    host.finish(reason == EndReason::Quit ? "quit" : "error-screen");
    return reason == EndReason::Quit ? 0 : 1;
  } catch (const ScriptExhausted&) {
    host.finish("script-exhausted");
    return 0;
  }
}

}  // namespace jk

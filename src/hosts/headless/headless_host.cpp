/*
 * Runs the program without a screen or keyboard, from a key script, and leaves pictures, texts and
 * an event log in the output folder. Time is simulated: it advances when the program waits for a
 * tick or polls for a key during a quiet spell, so the machine's speed does not affect it. pollKey
 * drives the script, handing out keys and carrying out the waits, snapshots and dumps between
 * them. The printer is wrapped so that its jobs appear in the same log.
 */
#include "hosts/headless/headless_host.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "hosts/printer_destination.h"
#include "hosts/screen_snapshot.h"
#include "platform/disk_file_store.h"
#include "platform/failure.h"
#include "platform/screen_image.h"

namespace jk {

namespace {

constexpr std::int64_t IdleMicroseconds = 1000;  // what an empty read lets pass

// Text as a JSON string, quotes included.
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// How the end event names the way the run ended.
const char* endReasonName(RunEnd end) {
  switch (end) {
    case RunEnd::Quit:
      return "quit";
    case RunEnd::ErrorScreen:
      return "error-screen";
    case RunEnd::ScriptUsedUp:
      return "script-exhausted";
    case RunEnd::HostClosed:
      return "host-closed";
    case RunEnd::Signal:
      return "signal";
    case RunEnd::WorkLost:
      return "work-lost";
  }
  return "unknown";
}

// A script longer than any a person or a program would write is refused before it fills the
// memory: a device such as /dev/zero never ends. Parsed, each key takes some 40 bytes.
constexpr std::size_t MaxScriptBytes = std::size_t{16} << 20;

std::string readBounded(std::istream& in, const std::string& path) {
  std::string text;
  std::vector<char> buffer(std::size_t{1} << 16);
  // The last read usually falls short and fails, yet has still delivered bytes, so gcount decides
  // whether there is something left to append.
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxScriptBytes) {
      throw ScriptError("the key script " + path + " is larger than 16 MiB");
    }
  }
  // Reaching the end sets the fail bit as well, so only the bad bit tells a real read error.
  if (in.bad()) throw ScriptError("cannot read the key script " + path);
  return text;
}

std::string readScript(const std::string& path) {
  if (path == "-") return readBounded(std::cin, "on standard input");
  std::error_code ec;
  // Opening a folder as a file can succeed on Unix and fail only on reading, so it is tested
  // beforehand to give a clear message.
  if (std::filesystem::is_directory(path, ec)) {
    throw ScriptError("the key script " + path + " is a folder");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError("cannot read the key script " + path);
  return readBounded(file, path);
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
    // Reached only when the device took the bytes. Two writes of 100 and 28 bytes are recorded at
    // the end of the job as 128.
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
  void setWaitHook(PrinterWaitHook hook) override { device_->setWaitHook(std::move(hook)); }

 private:
  void fail() {
    host_.event("printer-failure");
    // The failed job's count is dropped so that it does not add to the next one. The callers
    // rethrow, so the program still learns of the failure.
    accepted_ = 0;
  }
  HeadlessHost& host_;
  std::unique_ptr<PrinterDevice> device_;
  std::int64_t accepted_ = 0;
};

HeadlessHost::HeadlessHost(std::vector<ScriptStep> script, std::filesystem::path outDir,
                           std::unique_ptr<PrinterDevice> printer, MessageLog* log)
    : log_(log ? *log : ownLog_), script_(std::move(script)), outDir_(std::move(outDir)) {
  std::error_code ec;
  std::filesystem::create_directories(outDir_, ec);
  // The log is opened before the printer and the message display are set up, because both of them
  // write events into it.
  events_.open(outDir_ / "events.jsonl", std::ios::trunc);
  if (!events_) throw std::runtime_error("cannot write into the output folder " + outDir_.string());
  if (!printer) {
    printer = std::make_unique<FilePrinterDevice>(
        outDir_ / "printer.prn", [this](const std::string& message) { report(message); });
  }
  // The picture interface has to be looked up on the bare device, before the wrapper hides it. The
  // pointer owns nothing and stays valid because the wrapper keeps the device alive. It is null
  // for a printer that takes no pictures.
  pictures_ = dynamic_cast<PicturePrinter*>(printer.get());
  printer_ = std::make_unique<RecordingPrinter>(*this, std::move(printer));
  log_.setDisplay(
      [this](const std::string& message) { event("message", "\"text\": " + jsonString(message)); });
}

HeadlessHost::~HeadlessHost() {
  // A log passed in can outlive this host, and its display function holds a pointer to the host.
  log_.setDisplay({});
}

std::int64_t HeadlessHost::ticks() {
  return static_cast<std::int64_t>(
      std::floor(static_cast<double>(microseconds_) * TicksPerSecond / 1e6));
}

void HeadlessHost::waitForNextTick() {
  const std::int64_t target = ticks() + 1;
  // Jumps to the first microsecond of the next tick. Rounding in floating point may land just
  // short of it, and the loop then closes the gap, so the tick count is sure to have advanced.
  microseconds_ =
      static_cast<std::int64_t>(std::ceil(static_cast<double>(target) * 1e6 / TicksPerSecond));
  while (ticks() < target) ++microseconds_;
}

void HeadlessHost::idle() {
  microseconds_ += IdleMicroseconds;
}

// Spreads a quiet spell over many polls: the first call fixes the end, later ones let a little
// time pass, and the call that finds the end reached clears it for the next step. Starting at tick
// 100 with 3 quiet ticks, it returns true once the clock shows 103. A negative quietUntil_ means
// that no spell is under way.
bool HeadlessHost::settled(int quietTicks) {
  if (quietUntil_ < 0) quietUntil_ = ticks() + quietTicks;
  if (ticks() < quietUntil_) {
    idle();
    return false;
  }
  quietUntil_ = -1;
  return true;
}

// Works through the script until a step yields a key or needs more time. Returning nothing during
// a wait leaves next_ in place, so the next poll resumes the same step. Keys and dumps take no
// time of their own, whereas a snapshot waits one tick first so that the program can finish
// drawing.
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
    throw ScriptUsedUp{};
  }
  return std::nullopt;
}

// The screen as a PNG in the out folder and, where the printer takes pictures, on a page. A page
// that cannot be printed is reported; the program goes on, as with the other hosts' dumps.
void HeadlessHost::dump() {
  const std::string file = "dump-" + std::to_string(++dumps_) + ".png";
  if (screen_) writeScreenPng(outDir_ / file, *screen_);
  event("dump", "\"file\": \"" + file + "\"");
  report("screen saved as " + (outDir_ / file).string());
  // The picture on disk does not depend on the printer, so a printer without picture support ends
  // the dump here.
  if (!screen_ || !pictures_) return;
  try {
    pictures_->printPicture(renderScreen(*screen_), screen_->mode());
  } catch (const PlatformFailure& failure) {
    report(std::string("screen dump failed: ") + failure.what());
  }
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

// The fields go in as finished JSON, so the caller quotes and escapes them. Flushing after each
// line keeps the log complete up to the last event if the run breaks off.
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

void HeadlessHost::finish(RunEnd end) {
  event("end", std::string("\"reason\": \"") + endReasonName(end) + "\"");
}

RunEnd runHeadlessSession(HeadlessHost& host, FileStore& files) {
  const RunEnd end = runProgram(host, files);
  host.finish(end);
  return end;
}

// The script is read and parsed first, so a bad one fails before the output folder is created. The
// log is declared before the printer and the host, since both refer to it and must be destroyed
// before it.
RunEnd runHeadless(const Options& options) {
  auto script = parseKeyScript(readScript(options.keys));
  MessageLog log;
  std::unique_ptr<PrinterDevice> printer;
  if (!options.printer.empty()) {
    printer = makePrinterDevice(options.printer, chosenPaper(options),
                                [&log](const std::string& m) { log.report(m); });
  }
  HeadlessHost host(std::move(script), options.outDir, std::move(printer), &log);
  DiskFileStore files(options.dataDir);
  return runHeadlessSession(host, files);
}

}  // namespace jk

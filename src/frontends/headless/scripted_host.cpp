#include "frontends/headless/scripted_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "frontends/common/screen_dump.h"
#include "frontends/headless/screen_snapshot.h"
#include "platform/failure.h"
#include "platform/screen_image.h"
#include "printing/file_printer_device.h"
#include "printing/make_printer_device.h"
#include "system/disk_file_store.h"
#include "system/new_file.h"
#include "util/whole_numbers.h"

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
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxScriptBytes) {
      throw ScriptError("the key script " + path + " is larger than 16 MiB");
    }
  }
  if (in.bad()) throw ScriptError("cannot read the key script " + path);
  return text;
}

std::string readStandardInput() {
  const std::string path = "on standard input";
  std::string text;
  std::vector<char> buffer(std::size_t{1} << 16);
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got == 0) return text;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw ScriptError("cannot read the key script " + path);
    }
    text.append(buffer.data(), static_cast<std::size_t>(got));
    if (text.size() > MaxScriptBytes) {
      throw ScriptError("the key script " + path + " is larger than 16 MiB");
    }
  }
}

std::string readScript(const std::string& path) {
  if (path == "-") return readStandardInput();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    throw ScriptError("the key script " + path + " is a folder");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ScriptError("cannot read the key script " + path);
  return readBounded(file, path);
}

}  // namespace

// Counts the bytes a job's destination accepted, and records the job and its failures.
class ScriptedHost::RecordingPrinter : public PrinterDevice {
 public:
  RecordingPrinter(ScriptedHost& host, std::unique_ptr<PrinterDevice> device)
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
  void setWaitHook(PrinterWaitHook hook) override { device_->setWaitHook(std::move(hook)); }
  PicturePrinter* pictures() override { return device_->pictures(); }

 private:
  void fail() {
    host_.event("printer-failure");
    accepted_ = 0;
  }
  ScriptedHost& host_;
  std::unique_ptr<PrinterDevice> device_;
  std::int64_t accepted_ = 0;
};

// The printer of a run with nowhere to write: it keeps what it is sent.
class ScriptedHost::MemoryPrinter : public PrinterDevice {
 public:
  void write(std::string_view bytes) override { bytes_ += bytes; }
  void endJob() override { ++jobs_; }
  const std::string& bytes() const { return bytes_; }
  int jobs() const { return jobs_; }

 private:
  std::string bytes_;
  int jobs_ = 0;
};

ScriptedHost::ScriptedHost(std::vector<ScriptStep> script, Setup setup)
    : setup_(std::move(setup)), script_(std::move(script)) {
  std::unique_ptr<PrinterDevice> printer = std::move(setup_.printer);
  if (!setup_.outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(setup_.outDir, ec);
    eventsFile_.open(setup_.outDir / "events.jsonl", std::ios::trunc);
    if (!eventsFile_) {
      throw std::runtime_error("cannot write into the output folder " + setup_.outDir.string());
    }
    if (!printer) {
      printer = std::make_unique<FilePrinterDevice>(
          setup_.outDir / "printer.prn", [this](const std::string& message) { report(message); });
    }
  }
  if (!printer) {
    auto memory = std::make_unique<MemoryPrinter>();
    memory_ = memory.get();
    printer = std::move(memory);
  }
  printer_ = std::make_unique<RecordingPrinter>(*this, std::move(printer));
  if (setup_.log) {
    setup_.log->setDisplay([this](const std::string& message) {
      messages_.push_back(message);
      event("message", "\"text\": " + jsonString(message));
    });
  }
}

ScriptedHost::ScriptedHost(std::vector<ScriptStep> script)
    : ScriptedHost(std::move(script), Setup{}) {}

ScriptedHost::~ScriptedHost() {
  if (setup_.log) setup_.log->setDisplay({});
}

void ScriptedHost::report(const std::string& message) {
  if (setup_.log) {
    setup_.log->report(message);  // shown through the display set above
    return;
  }
  messages_.push_back(message);
  event("message", "\"text\": " + jsonString(message));
}

const std::string& ScriptedHost::printed() const {
  static const std::string none;
  return memory_ ? memory_->bytes() : none;
}

int ScriptedHost::count(const std::string& kind) const {
  const std::string field = "\"event\": \"" + kind + "\"";
  int n = 0;
  for (const std::string& line : events_) n += line.find(field) != std::string::npos;
  return n;
}

int ScriptedHost::printJobs() const {
  return memory_ ? memory_->jobs() : 0;
}

std::int64_t ScriptedHost::ticks() {
  return static_cast<std::int64_t>(
      wholeBelow(static_cast<double>(microseconds_) * TicksPerSecond / 1e6));
}

void ScriptedHost::waitForNextTick() {
  const std::int64_t target = ticks() + 1;
  microseconds_ =
      static_cast<std::int64_t>(wholeAbove(static_cast<double>(target) * 1e6 / TicksPerSecond));
  while (ticks() < target) ++microseconds_;
}

void ScriptedHost::idle() {
  microseconds_ += IdleMicroseconds;
}

bool ScriptedHost::settled(int quietTicks) {
  if (quietUntil_ < 0) quietUntil_ = ticks() + quietTicks;
  if (ticks() < quietUntil_) {
    idle();
    return false;
  }
  quietUntil_ = -1;
  return true;
}

std::optional<Key> ScriptedHost::pollKey() {
  while (next_ < script_.size()) {
    // Every kind of step is named here: a new kind does not build until it is handled.
    const auto key = std::visit(
        [this](const auto& step) -> std::optional<std::optional<Key>> {
          using Step = std::decay_t<decltype(step)>;
          if constexpr (std::is_same_v<Step, ScriptKey>) {
            return std::optional<Key>(step.key);
          } else if constexpr (std::is_same_v<Step, ScriptWait>) {
            if (!settled(step.ticks)) return std::optional<Key>();
          } else if constexpr (std::is_same_v<Step, ScriptSnap>) {
            if (!settled(1)) return std::optional<Key>();
            snapshot(step.name);
          } else {
            static_assert(std::is_same_v<Step, ScriptDump>, "a step of an unknown kind");
            dump();
          }
          return std::nullopt;  // done: on to the next step
        },
        script_[next_]);
    if (key) {
      if (*key) ++next_;
      return *key;
    }
    ++next_;
  }
  if (settled(1)) usedUp();
  return std::nullopt;
}

void ScriptedHost::usedUp() {
  if (setup_.closeWhenUsedUp) throw HostClosed{};
  snapshot("final");
  screen_ = nullptr;  // the screen goes with the program as the exception unwinds it
  throw ScriptUsedUp{};
}

// The screen as a PNG in the out folder and, where the printer takes pictures, on a page. A page
// that cannot be printed is reported; the program goes on, as with the other hosts' dumps.
void ScriptedHost::dump() {
  // Numbered from 001 in each run, as the out folder is the run's own.
  const std::string file = numberedFileName(ScreenDumpStem, ++dumps_, ".png");
  if (!setup_.outDir.empty()) {
    // The same picture as the window's screen dump saves.
    if (screen_) writePng(setup_.outDir / file, monitorPicture(renderScreen(*screen_)));
    event("dump", "\"file\": \"" + file + "\"");
    report("screen saved as " + (setup_.outDir / file).string());
  } else {
    event("dump", "\"file\": \"" + file + "\"");
  }
  PicturePrinter* pictures = printer_->pictures();
  if (!screen_ || !pictures) return;
  try {
    pictures->printPicture(renderScreen(*screen_), screen_->mode());
  } catch (const PlatformFailure& failure) {
    report(std::string("screen dump failed: ") + failure.what());
  }
}

void ScriptedHost::snapshot(const std::string& name) {
  if (screen_) {
    snapshots_.insert_or_assign(name, *screen_);
    if (!setup_.outDir.empty()) {
      try {
        writeScreenPng(setup_.outDir / (name + ".png"), *screen_);
        writeScreenText(setup_.outDir / (name + ".txt"), *screen_);
      } catch (const PlatformFailure& e) {
        // The out folder is the host's, not the program's: this ends the run, not on the
        // program's error screen.
        throw std::runtime_error(e.what());
      }
    }
  }
  if (name != "final") event("snap", "\"name\": \"" + name + "\"");
}

void ScriptedHost::modeChanged(ScreenMode mode) {
  event("mode",
        std::string("\"mode\": \"") + (mode == ScreenMode::Text ? "text" : "graphics") + "\"");
}

void ScriptedHost::event(const std::string& kind, const std::string& fields) {
  std::string line = "{\"tick\": " + std::to_string(ticks()) + ", \"event\": \"" + kind + "\"";
  if (!fields.empty()) line += ", " + fields;
  line += "}";
  if (eventsFile_.is_open()) {
    eventsFile_ << line << "\n";
    eventsFile_.flush();
  }
  events_.push_back(std::move(line));
}

void ScriptedHost::ending(const Screen& screen) {
  screen_ = &screen;
  snapshot("final");
  screen_ = nullptr;  // the screen goes with the program
}

void ScriptedHost::finish(RunEnd end) {
  event("end", std::string("\"reason\": \"") + endReasonName(end) + "\"");
}

RunEnd runScriptedSession(ScriptedHost& host, FileStore& files) {
  const RunEnd end = runProgram(host, files);
  host.finish(end);
  return end;
}

RunEnd runHeadless(const Options& options) {
  auto script = parseKeyScript(readScript(options.keys));
  MessageLog log;
  std::unique_ptr<PrinterDevice> printer;
  if (!options.printer.empty()) {
    printer = makePrinterDevice(options.printer, chosenPaper(options),
                                [&log](const std::string& m) { log.report(m); });
  }
  ScriptedHost host(std::move(script),
                    {.outDir = options.outDir, .printer = std::move(printer), .log = &log});
  DiskFileStore files(options.dataDir);
  return runScriptedSession(host, files);
}

}  // namespace jk

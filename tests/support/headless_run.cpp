/*
 * Plays a key script through a scripted host on a data folder and answers questions about the
 * outcome. runScript() builds the folders, printer and file store, runs the session, then puts the
 * exit code and snapshots into the run. The screen lookups use those snapshots, while the event
 * and printer lookups read the output folder again at each call, so they need it to be still
 * there.
 */
#include "support/headless_run.h"
#include "support/read_file.h"

#include <algorithm>
#include <sstream>

#include "frontends/headless/key_script.h"
#include "frontends/headless/scripted_host.h"
#include "platform/screen_image.h"
#include "printing/make_printer_device.h"
#include "support/run_record.h"
#include "system/disk_file_store.h"
#include "util/cp437.h"

namespace jk::test {

const Screen& HeadlessRun::screen(const std::string& name) const {
  const auto found = screens.find(name);
  if (found == screens.end()) throw std::runtime_error("no snapshot " + name);
  return found->second;
}

std::string HeadlessRun::row(const std::string& name, int r) const {
  std::istringstream lines(screenText(screen(name)));
  std::string line;
  for (int i = 1; i <= r; ++i) std::getline(lines, line);
  return line;
}

namespace {

// Splits a UTF-8 line into its characters.
std::vector<std::string> characters(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    // Moves i past one whole character, so the two bytes of é become one element and indexes count
    // columns, not bytes.
    readUtf8(line, i);
    out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace

std::string HeadlessRun::text(const std::string& name, int r, int c, int length) const {
  const auto cells = characters(row(name, r));
  std::string out;
  // Stops at the row's end: with 80 cells, c 79 and length 5 give the two cells at indexes 78 and
  // 79.
  for (int i = c - 1; i < c - 1 + length && i < static_cast<int>(cells.size()); ++i)
    out += cells[static_cast<std::size_t>(i)];
  return out;
}

int HeadlessRun::find(const std::string& name, int r, const std::string& needle) const {
  const auto cells = characters(row(name, r));
  const auto wanted = characters(needle);
  // Adding on the left avoids an unsigned subtraction that would wrap when the needle is longer
  // than the row.
  for (std::size_t i = 0; i + wanted.size() <= cells.size(); ++i) {
    if (std::equal(wanted.begin(), wanted.end(), cells.begin() + static_cast<long>(i)))
      return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string HeadlessRun::events() const {
  return readFile(outDir / "events.jsonl");
}

int HeadlessRun::count(const std::string& event) const {
  std::istringstream lines(events());
  std::string line;
  int n = 0;
  // The closing quote keeps a longer event name with the same beginning from matching.
  const std::string needle = "\"event\": \"" + event + "\"";
  while (std::getline(lines, line)) n += line.find(needle) != std::string::npos;
  return n;
}

std::string HeadlessRun::printerBytes() const {
  return readFile(outDir / "printer.prn");
}

std::string HeadlessRun::endReason() const {
  const std::string all = events();
  // Searched from the back, so the last reason in the file is the one returned.
  const auto at = all.rfind("\"reason\": \"");
  if (at == std::string::npos) return {};
  // 11 is the length of the text searched for, its opening quote included.
  const auto start = at + 11;
  return all.substr(start, all.find('"', start) - start);
}

HeadlessRun runScript(const std::string& script, const RunOptions& options) {
  HeadlessRun run;
  run.outDir = run.ownOut.emplace("out").path();
  run.dataDir = options.dataDir.empty() ? run.ownData.emplace("data").path() : options.dataDir;
  // Declared before the printer and the host because the printer's callback holds a reference to
  // it.
  MessageLog log;  // where the printer says where each job went, as a user's run does
  std::unique_ptr<PrinterDevice> printer;
  if (options.printerDevice) {
    printer = options.printerDevice();
  } else if (!options.printer.empty()) {
    printer = makePrinterDevice(options.printer, options.paper,
                                [&log](const std::string& message) { log.report(message); });
  }
  ScriptedHost host(parseKeyScript(script),
                    {.outDir = run.outDir, .printer = std::move(printer), .log = &log});
  DiskFileStore files(run.dataDir, {}, options.calls);
  const RunRecord record(script, options, run.dataDir);
  run.exitCode = exitStatus(runScriptedSession(host, files));
  run.screens = host.snapshots();
  record.keep(run);
  return run;
}

}  // namespace jk::test

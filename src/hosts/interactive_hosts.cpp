/*
 * Checks the folders, opens a window or terminal host, runs the program on it and turns the way it
 * ended into an exit status. The printer and the screen dumper are built first and handed to the
 * host, which owns them from then on. One message log serves them all and is released once the
 * host has been destroyed.
 */
#include "hosts/interactive_hosts.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/run_program.h"
#include "hosts/interactive/message_log.h"
#include "hosts/printer_destination.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/terminal/terminal_host.h"
#include "platform/failure.h"

namespace jk {

namespace {

// A variable that is set but empty counts as no display.
bool displayExists() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// The dumper may hold a plain pointer to the printer, so the two must go to the same host. The
// printer is declared first and therefore destroyed last.
struct HostParts {
  std::unique_ptr<PrinterDevice> printer;
  std::unique_ptr<ScreenDumper> dumper;
};

HostParts makeParts(const Options& options, MessageLog& log) {
  const std::string destination = options.printer.empty() ? "pdf:" : options.printer;
  HostParts parts;
  parts.printer = makePrinterDevice(destination, chosenPaper(options),
                                    [&log](const std::string& m) { log.report(m); });
  // Null when the device cannot print pictures; dumps are then only saved.
  auto* pictures = dynamic_cast<PicturePrinter*>(parts.printer.get());
  parts.dumper = std::make_unique<ScreenDumper>(options.dumpDir, pictures, log);
  return parts;
}

// The occasion files' folder, said once when the first of them is read.
FileStore dataFolder(const Options& options, MessageLog& log) {
  // The callback keeps a reference to the log, which must outlive the store.
  return FileStore(options.dataDir, [&log](const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path shown = std::filesystem::weakly_canonical(folder, ec);
    // If the path cannot be resolved, the folder is named as it was given.
    log.report("occasion files are kept in " + (ec ? folder : shown).string());
  });
}

// Closing the window or hanging up the terminal ends the program as QUIT PROGRAM does.
int runOn(Host& host, const Options& options, MessageLog& log) {
  try {
    return runProgram(host, dataFolder(options, log)) == EndReason::Quit ? 0 : 1;
  } catch (const HostClosed&) {
    return 0;
  }
}

std::unique_ptr<Host> openWindow(const Options& options, MessageLog& log) {
  HostParts parts = makeParts(options, log);
  return std::make_unique<SdlHost>(std::move(parts.printer), std::move(parts.dumper));
}

std::unique_ptr<Host> openTerminal(const Options& options, MessageLog& log) {
  HostParts parts = makeParts(options, log);
  return std::make_unique<TerminalHost>(std::move(parts.printer), std::move(parts.dumper), log);
}

// Only an automatic choice falls back to the terminal; a host asked for by name lets its failure
// reach the caller. The fallback builds a second printer and dumper, as the first pair went with
// the failed window. A bad printer destination is a std::invalid_argument, not a
// std::runtime_error, so it is not taken for a missing display.
std::unique_ptr<Host> openHost(const Options& options, MessageLog& log) {
  if (options.host == "terminal") return openTerminal(options, log);
  if (options.host == "sdl") return openWindow(options, log);
  if (displayExists()) {
    try {
      return openWindow(options, log);
    } catch (const std::runtime_error& e) {
      log.report(std::string(e.what()) + "; using the terminal");
    }
  }
  return openTerminal(options, log);
}

}  // namespace

int runInteractive(const Options& options) {
  std::error_code ec;
  // With an error code the test does not throw: a folder that cannot be examined is refused like a
  // missing one.
  if (!std::filesystem::is_directory(options.dumpDir, ec)) {
    throw UsageError("screen dump folder '" + options.dumpDir + "' is not a folder");
  }
  if (!std::filesystem::is_directory(options.dataDir, ec)) {
    throw UsageError("data folder '" + options.dataDir + "' is not a folder");
  }
  // Declared before the host, which reports through it until its destruction.
  MessageLog log;
  int status = 1;
  try {
    const std::unique_ptr<Host> host = openHost(options, log);
    status = runOn(*host, options, log);
  } catch (const std::exception&) {
    // The host is gone (the terminal given back) before this is written.
    log.setHeld(false);
    throw;
  }
  log.setHeld(false);
  return status;
}

}  // namespace jk

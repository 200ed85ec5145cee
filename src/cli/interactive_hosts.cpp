#include "cli/interactive_hosts.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "frontends/common/terminal_module.h"
#include "frontends/common/window_module.h"
#include "printing/make_printer_device.h"
#include "system/desktop_start.h"
#include "system/disk_file_store.h"
#include "system/display_check.h"
#include "system/message_log.h"
#include "system/module_loader.h"

namespace jk {

namespace {

struct HostParts {
  std::unique_ptr<PrinterDevice> printer;
  std::unique_ptr<ScreenDumper> dumper;
};

HostParts makeParts(const Options& options, MessageLog& log) {
  const std::string destination = options.printer.empty() ? "pdf:" : options.printer;
  HostParts parts;
  parts.printer = makePrinterDevice(destination, chosenPaper(options),
                                    [&log](const std::string& m) { log.report(m); });
  parts.dumper = std::make_unique<ScreenDumper>(options.dumpDir, parts.printer->pictures(), log);
  return parts;
}

// The occasion files' folder, said once when the first of them is read.
DiskFileStore dataFolder(const Options& options, MessageLog& log) {
  return DiskFileStore(options.dataDir, [&log](const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path shown = std::filesystem::weakly_canonical(folder, ec);
    log.report("occasion files are kept in " + (ec ? folder : shown).string());
  });
}

// The window lives in a module with SDL2, loaded only by a run that opens it. Throws
// std::runtime_error (ModuleMissing among them) when no window can be opened.
std::unique_ptr<Host> openWindow(const Options& options, MessageLog& log) {
  const WindowModule& module = [] {
    try {
      return *reinterpret_cast<WindowModuleFactoryFunction>(
          loadModuleFactory("jkcal-window", WindowModuleFactory))();
    } catch (const ModuleMissing& missing) {
      throw ModuleMissing(std::string("cannot open a window: ") + missing.what());
    }
  }();
  HostParts parts = makeParts(options, log);
  WindowParts window{std::move(parts.printer), std::move(parts.dumper), &log};
  return module.open(window);
}

// The terminal lives in a module with ncurses too, so that the commands start without it.
const TerminalModule& terminalModule() {
  try {
    return *reinterpret_cast<TerminalModuleFactoryFunction>(
        loadModuleFactory("jkcal-terminal", TerminalModuleFactory))();
  } catch (const ModuleMissing& missing) {
    throw ModuleMissing(std::string("cannot use the terminal: ") + missing.what());
  }
}

std::unique_ptr<Host> openTerminal(const Options& options, MessageLog& log) {
  const TerminalModule& module = terminalModule();
  HostParts parts = makeParts(options, log);
  TerminalParts terminal{std::move(parts.printer), std::move(parts.dumper), &log,
                         options.terminalGraphics};
  return module.open(terminal);
}

// Started from the desktop, where a display answers but the window cannot open and no terminal
// is attached: the program starts again in the system's terminal emulator, on the terminal host
// (so that it never comes back here), and where it cannot, the reason is shown in a desktop
// notification as well as on standard error.
[[noreturn]] void reachTheDesktopUser(const std::string& noWindow) {
  std::string why = noWindow;
  try {
    terminalModule();
    std::vector<std::string> args = startArguments();
    args.insert(args.end(), {"--host", "terminal"});
    restartInTerminalEmulator(args);
    why += "; no terminal is attached and x-terminal-emulator cannot be started";
  } catch (const ModuleMissing& missing) {
    why += std::string("; ") + missing.what();
  }
  notifyDesktop(why);
  throw std::runtime_error(why);
}

// A window where one can be shown, else the terminal; said when a display was named.
std::unique_ptr<Host> openWindowOrTerminal(const Options& options, MessageLog& log) {
  if (const auto why = whyNoWindow()) {
    if (displayNamed()) log.report("cannot open a window: " + *why + "; using the terminal");
    return openTerminal(options, log);
  }
  try {
    return openWindow(options, log);
  } catch (const std::runtime_error& e) {
    if (!terminalAttached()) reachTheDesktopUser(e.what());
    log.report(std::string(e.what()) + "; using the terminal");
  }
  return openTerminal(options, log);
}

using HostOpener = std::unique_ptr<Host> (*)(const Options&, MessageLog&);

RunEnd runInteractive(const Options& options, HostOpener open) {
  MessageLog log;
  RunEnd end = RunEnd::ErrorScreen;
  try {
    const std::unique_ptr<Host> host = open(options, log);
    DiskFileStore files = dataFolder(options, log);
    end = runProgram(*host, files);
  } catch (const std::exception&) {
    // The host is gone (the terminal given back) before this is written.
    log.setHeld(false);
    throw;
  }
  log.setHeld(false);
  return end;
}

}  // namespace

RunEnd runInWindow(const Options& options) {
  return runInteractive(options, openWindow);
}

RunEnd runInTerminal(const Options& options) {
  return runInteractive(options, openTerminal);
}

RunEnd runInWindowOrTerminal(const Options& options) {
  return runInteractive(options, openWindowOrTerminal);
}

}  // namespace jk

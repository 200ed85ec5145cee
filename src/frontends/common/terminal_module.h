#pragma once
#include <memory>

#include "frontends/common/options.h"
#include "frontends/common/screen_dump.h"
#include "platform/host.h"
#include "system/message_log.h"

namespace jk {

// What the terminal module (ncurses) is given to take over the terminal with.
struct TerminalParts {
  std::unique_ptr<PrinterDevice> printer;
  std::unique_ptr<ScreenDumper> dumper;
  MessageLog* log = nullptr;
  TerminalGraphics graphics = TerminalGraphics::Auto;
};

// What the terminal module offers. `open` takes over the terminal and gives its host; throws
// std::runtime_error when the terminal cannot be used.
struct TerminalModule {
  std::unique_ptr<Host> (*open)(TerminalParts& parts);
};

// The module's one factory function, by name (C linkage, so it gives the table by address).
inline constexpr const char* TerminalModuleFactory = "jkcalTerminalModule";
using TerminalModuleFactoryFunction = const TerminalModule* (*)();

}  // namespace jk

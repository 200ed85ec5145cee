// The terminal module's one entry point, looked up by name when the program runs in the terminal.
#include "frontends/common/terminal_module.h"
#include "frontends/terminal/terminal_host.h"

namespace {

std::unique_ptr<jk::Host> openTerminal(jk::TerminalParts& parts) {
  return std::make_unique<jk::TerminalHost>(std::move(parts.printer), std::move(parts.dumper),
                                            *parts.log, parts.graphics);
}

constexpr jk::TerminalModule Module = {openTerminal};

}  // namespace

extern "C" __attribute__((visibility("default"))) const jk::TerminalModule* jkcalTerminalModule() {
  return &Module;
}

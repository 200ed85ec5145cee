#pragma once
#include <memory>

#include "frontends/common/screen_dump.h"
#include "platform/host.h"
#include "system/message_log.h"

namespace jk {

// What the window module (SDL2) is given to open its window with.
struct WindowParts {
  std::unique_ptr<PrinterDevice> printer;
  std::unique_ptr<ScreenDumper> dumper;
  MessageLog* log = nullptr;
};

// What the window module offers. `open` opens the window and gives its host; throws
// std::runtime_error when no window can be opened.
struct WindowModule {
  std::unique_ptr<Host> (*open)(WindowParts& parts);
};

// The module's one factory function, by name (C linkage, so it gives the table by address).
inline constexpr const char* WindowModuleFactory = "jkcalWindowModule";
using WindowModuleFactoryFunction = const WindowModule* (*)();

}  // namespace jk

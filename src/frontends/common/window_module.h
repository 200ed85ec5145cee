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

// The module's one factory function, by name: opens the window and gives its host, owned by the
// caller; throws std::runtime_error when no window can be opened.
inline constexpr const char* WindowModuleFactory = "jkcalOpenWindow";
using WindowModuleFactoryFunction = Host* (*)(WindowParts& parts);

}  // namespace jk

// The window module's one entry point, looked up by name when the program opens its window.
#include "frontends/common/window_module.h"
#include "frontends/sdl/sdl_host.h"

namespace {

std::unique_ptr<jk::Host> openWindow(jk::WindowParts& parts) {
  return std::make_unique<jk::SdlHost>(std::move(parts.printer), std::move(parts.dumper),
                                       *parts.log);
}

constexpr jk::WindowModule Module = {openWindow};

}  // namespace

extern "C" __attribute__((visibility("default"))) const jk::WindowModule* jkcalWindowModule() {
  return &Module;
}

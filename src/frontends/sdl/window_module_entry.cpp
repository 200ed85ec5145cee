// The window module's one entry point, looked up by name when the program opens its window.
#include "frontends/common/window_module.h"
#include "frontends/sdl/sdl_host.h"

extern "C" __attribute__((visibility("default"))) jk::Host* jkcalOpenWindow(
    jk::WindowParts& parts) {
  return new jk::SdlHost(std::move(parts.printer), std::move(parts.dumper), *parts.log);
}

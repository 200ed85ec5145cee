// The key-script parser on any text: it gives steps or throws its own ScriptError, never
// another exception, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontends/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    jk::parseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const jk::ScriptError&) {
  }
  return 0;
}

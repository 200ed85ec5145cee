#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key.h"

namespace jk {

// One step of a key script: a key, a number of idle clock ticks, a snapshot, or a screen dump.
struct ScriptKey {
  Key key;
};
struct ScriptWait {
  int ticks = 0;
};
struct ScriptSnap {
  std::string name;
};
struct ScriptDump {};
using ScriptStep = std::variant<ScriptKey, ScriptWait, ScriptSnap, ScriptDump>;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a key script (UTF-8); throws ScriptError with a one-line reason.
std::vector<ScriptStep> parseKeyScript(std::string_view text);

}  // namespace jk

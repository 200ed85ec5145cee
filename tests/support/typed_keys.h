#pragma once
#include <string>
#include <vector>

#include "frontends/headless/key_script.h"

namespace jk::test {

// Script steps for keys given as they are, for a scripted host: each byte of `typed` as that
// character, Enter ("\r") and Escape ("\x1b") included, or a list of keys.
inline std::vector<ScriptStep> typedKeys(const std::string& typed) {
  std::vector<ScriptStep> steps;
  for (const char c : typed)
    steps.push_back(ScriptKey{Key::character(static_cast<std::uint8_t>(c))});
  return steps;
}

template <class Keys>
std::vector<ScriptStep> keySteps(const Keys& keys) {
  std::vector<ScriptStep> steps;
  for (const Key& key : keys) steps.push_back(ScriptKey{key});
  return steps;
}

}  // namespace jk::test

#pragma once
#include "platform/key.h"

namespace jk {

// What a physical key press means to a host: a key for the program, or something the host
// handles itself (the program never sees those).
struct KeyPress {
  enum class Action { None, Key, Dump, FullScreen };
  Action action = Action::None;
  Key key;

  static KeyPress ignored() { return {}; }
  static KeyPress of(Key key) { return {Action::Key, key}; }
  static KeyPress dump() { return {Action::Dump, Key::none()}; }
  static KeyPress fullScreen() { return {Action::FullScreen, Key::none()}; }
  bool operator==(const KeyPress&) const = default;
};

}  // namespace jk

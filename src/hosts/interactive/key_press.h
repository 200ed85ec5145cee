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

// PC codes of the function keys F1..F10, plain and with Shift, Ctrl or Alt.
inline constexpr std::uint8_t functionKeyCode(int n) {
  return static_cast<std::uint8_t>(58 + n);
}
inline constexpr std::uint8_t shiftFunctionKeyCode(int n) {
  return static_cast<std::uint8_t>(83 + n);
}
inline constexpr std::uint8_t ctrlFunctionKeyCode(int n) {
  return static_cast<std::uint8_t>(93 + n);
}
inline constexpr std::uint8_t altFunctionKeyCode(int n) {
  return static_cast<std::uint8_t>(103 + n);
}

}  // namespace jk

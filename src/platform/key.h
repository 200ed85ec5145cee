#pragma once
#include <cstdint>

namespace jk {

// A key as the keyboard hands it over: nothing, one character, or an extended key code
// (which the machine delivers as a NUL followed by the code).
class Key {
 public:
  enum class Kind : std::uint8_t { None, Character, Extended };

  constexpr Key() = default;
  static constexpr Key none() { return Key(); }
  static constexpr Key character(std::uint8_t c) { return Key(Kind::Character, c); }
  static constexpr Key extended(std::uint8_t code) { return Key(Kind::Extended, code); }

  constexpr Kind kind() const { return kind_; }
  constexpr std::uint8_t code() const { return code_; }
  constexpr bool isNone() const { return kind_ == Kind::None; }
  constexpr bool isCharacter() const { return kind_ == Kind::Character; }
  constexpr bool isExtended() const { return kind_ == Kind::Extended; }
  constexpr bool isCharacter(std::uint8_t c) const { return isCharacter() && code_ == c; }
  constexpr bool isExtended(std::uint8_t c) const { return isExtended() && code_ == c; }
  // The letter typed, capital or small: isLetter('Q') for Q and q.
  constexpr bool isLetter(char capital) const {
    return isCharacter() && (code_ == capital || code_ == capital + ('a' - 'A'));
  }
  // The character a wait-for-key returns: NUL for an extended key.
  constexpr std::uint8_t character() const { return isCharacter() ? code_ : 0; }

  constexpr bool operator==(const Key&) const = default;

 private:
  constexpr Key(Kind kind, std::uint8_t code) : kind_(kind), code_(code) {}
  Kind kind_ = Kind::None;
  std::uint8_t code_ = 0;
};

namespace keys {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Escape = 27;
// Extended codes.
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
inline constexpr std::uint8_t F11 = 133;
inline constexpr std::uint8_t F12 = 134;
// The function keys F1..F10 (59..68), and F11 and F12, plain.
constexpr std::uint8_t function(int n) {
  return n == 11 ? F11 : n == 12 ? F12 : static_cast<std::uint8_t>(58 + n);
}
// F1..F10 with Shift, Ctrl or Alt.
constexpr std::uint8_t shiftFunction(int n) {
  return static_cast<std::uint8_t>(83 + n);
}
constexpr std::uint8_t ctrlFunction(int n) {
  return static_cast<std::uint8_t>(93 + n);
}
constexpr std::uint8_t altFunction(int n) {
  return static_cast<std::uint8_t>(103 + n);
}
}  // namespace keys

}  // namespace jk

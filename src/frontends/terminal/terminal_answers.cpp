/*
 * Sorts a stream of terminal input into typed keys and replies, one input at a time, with a state
 * machine that starts and ends at Ground. An escape is held back until the inputs after it show
 * whether it opens a reply. A finished reply is parsed from body_ into answers_, while input that
 * proves to be keys leaves through the caller's vector. The state outlives a call, so a reply may
 * be split over several reads, and endOfInput must follow the last waiting input or a lone Escape
 * stays held.
 */
#include "frontends/terminal/terminal_answers.h"

#include <charconv>

namespace jk {

namespace {

constexpr std::uint32_t Esc = 27;
// An answer longer than this is not one: what was held goes, and reading goes on as keys.
constexpr std::size_t LongestAnswer = 256;

// Splits at semicolons and keeps every position: an empty, unreadable or overflowing field becomes
// -1, so "4;;7" gives {4, -1, 7} and an empty text gives {-1}.
std::vector<int> numbers(const std::string& text) {
  std::vector<int> values;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  // The end itself is still a field, so "4;" yields {4, -1}; the last step moves one past the end
  // and stops the loop.
  while (at <= end) {
    int value = 0;
    const auto [next, ec] = std::from_chars(at, end, value);
    values.push_back(ec == std::errc{} ? value : -1);
    at = next;
    while (at < end && *at != ';') ++at;
    ++at;
  }
  return values;
}

bool isParameter(std::uint32_t c) {
  return c >= 0x30 && c <= 0x3F;
}
bool isFinal(std::uint32_t c) {
  return c >= 0x40 && c <= 0x7E;
}

}  // namespace

void AnswerFilter::passHeld(std::vector<TerminalInput>& keys) {
  keys.insert(keys.end(), held_.begin(), held_.end());
  held_.clear();
  body_.clear();
  state_ = State::Ground;
}

void AnswerFilter::take(TerminalInput input, std::vector<TerminalInput>& keys) {
  // A function key's code may equal a character's number, so it is never compared as one.
  const std::uint32_t c = input.keyCode ? 0 : input.value;
  const bool character = !input.keyCode;
  switch (state_) {
    case State::Ground:
      break;
    case State::Escape:
      if (character && c == '[') {
        held_.push_back(input);
        state_ = State::Csi;
        return;
      }
      if (character && c == '_') {
        held_.clear();
        state_ = State::Apc;
        return;
      }
      // Breaking off instead of returning lets the current input be looked at below: after two
      // escapes the first comes out as a key and the second is held.
      passHeld(keys);
      break;
    case State::Csi:
      if (character && c == '?') {
        held_.clear();
        state_ = State::PrivateCsi;
        return;
      }
      if (character && c >= '0' && c <= '9') {
        held_.push_back(input);
        body_ += static_cast<char>(c);
        state_ = State::NumericCsi;
        return;
      }
      passHeld(keys);
      break;
    case State::PrivateCsi:
    case State::NumericCsi:
      // Numbered replies start like some key sequences, so their inputs stay held: "ESC [ 1 ; 5 A"
      // ends in A, not t, and comes out whole as keys.
      if (character && isParameter(c) && body_.size() < LongestAnswer) {
        if (state_ == State::NumericCsi) held_.push_back(input);
        body_ += static_cast<char>(c);
        return;
      }
      if (character && isFinal(c) && (state_ == State::PrivateCsi || c == 't')) {
        answered(static_cast<char>(c));
        held_.clear();
        body_.clear();
        state_ = State::Ground;
        return;
      }
      // Not an answer: the keys held come out, and this is read afresh.
      passHeld(keys);
      break;
    case State::Apc:
      if (character && c == Esc) {
        state_ = State::ApcEscape;
        return;
      }
      if (character && body_.size() < LongestAnswer) {
        body_ += static_cast<char>(c);
        return;
      }
      body_.clear();
      state_ = State::Ground;
      break;
    case State::ApcEscape:
      if (character && c == '\\') {
        answeredApc();
        body_.clear();
        state_ = State::Ground;
        return;
      }
      // The escape began something else.
      body_.clear();
      // The escape is put back as held and the state set before the input is taken again; the
      // Escape state does not call take, so this goes one level deep.
      held_ = {TerminalInput{false, Esc}};
      state_ = State::Escape;
      take(input, keys);
      return;
  }
  if (character && c == Esc) {
    held_ = {input};
    state_ = State::Escape;
    return;
  }
  keys.push_back(input);
}

void AnswerFilter::endOfInput(std::vector<TerminalInput>& keys) {
  // An answer comes whole, or in pieces that the key reader waits for; an escape or "ESC [" with
  // nothing after it was typed.
  if (state_ == State::Escape || state_ == State::Csi) passHeld(keys);
}

void AnswerFilter::answered(char final) {
  const std::vector<int> values = numbers(body_);
  if (final == 'c') {
    answers_.deviceAttributes = true;
    // The first value is the terminal's class, not a feature: "62;4" means sixel, but a lone "4"
    // does not.
    for (std::size_t i = 1; i < values.size(); ++i) {
      if (values[i] == 4) answers_.sixel = true;
    }
  } else if (final == 'S' && values.size() >= 2 && values[0] == 2) {
    if (values[1] == 0 && values.size() >= 4 && values[2] > 0 && values[3] > 0) {
      answers_.sixelGeometry.push_back(PixelSize{values[2], values[3]});
    } else {
      // A refusal takes a place too, so that the next answer is not mistaken for this one.
      answers_.sixelGeometry.push_back(std::nullopt);
    }
  } else if (final == 't' && values.size() == 3 && values[1] > 0 && values[2] > 0) {
    // The height comes before the width in these replies: "6;20;10" is a cell 10 wide and 20 high.
    const PixelSize size{values[2], values[1]};
    if (values[0] == 4) answers_.textArea = size;
    if (values[0] == 6) answers_.cell = size;
  }
}

void AnswerFilter::answeredApc() {
  // "G i=31;OK": the kitty protocol, with this way of sending; an error names what it lacks.
  if (body_.rfind('G', 0) != 0) return;
  const std::size_t semicolon = body_.find(';');
  if (semicolon != std::string::npos && body_.compare(semicolon + 1, 2, "OK") == 0) {
    answers_.kitty = true;
  }
}

}  // namespace jk

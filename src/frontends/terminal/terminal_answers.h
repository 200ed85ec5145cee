#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace jk {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// What the terminal said of itself when asked.
struct TerminalAnswers {
  bool deviceAttributes = false;  // the primary device attributes came (they are asked last)
  bool sixel = false;             // they name sixel graphics
  bool kitty = false;             // the kitty graphics query was answered OK
  // The sixel geometry answers in the order asked (the current size, then the largest); an
  // empty one for a refusal.
  std::vector<std::optional<PixelSize>> sixelGeometry;
  std::optional<PixelSize> textArea;  // CSI 14 t
  std::optional<PixelSize> cell;      // CSI 16 t
};

// One thing read from the terminal: a character, or a function key code as the key reader
// decoded it.
struct TerminalInput {
  bool keyCode = false;
  std::uint32_t value = 0;
  bool operator==(const TerminalInput&) const = default;
};

// Takes the terminal's answers to the graphics queries out of what is read from it, whenever
// they come, so that none of them is taken as keys; everything else comes out as it went in, in
// order. The key reader passes the answers through as characters, since it knows none of them.
class AnswerFilter {
 public:
  // Takes what was read next; the keys it completes are appended to `keys`.
  void take(TerminalInput input, std::vector<TerminalInput>& keys);
  // Nothing more is waiting: an escape held back is the Escape key after all.
  void endOfInput(std::vector<TerminalInput>& keys);
  const TerminalAnswers& answers() const { return answers_; }

 private:
  enum class State { Ground, Escape, Csi, PrivateCsi, NumericCsi, Apc, ApcEscape };

  void passHeld(std::vector<TerminalInput>& keys);
  void answered(char final);
  void answeredApc();

  State state_ = State::Ground;
  std::vector<TerminalInput> held_;  // what may still turn out to be keys
  std::string body_;                 // the answer's parameters so far
  TerminalAnswers answers_;
};

}  // namespace jk

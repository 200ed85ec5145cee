/*
 * Interprets a string of drawing commands as pen moves and lines on a graphics screen.
 * CommandReader walks the text once, and drawCommands turns each letter and its numbers into a
 * target point. No position is kept between commands: the pen is read from the screen again each
 * time.
 */
#include "platform/draw_commands.h"

#include <cctype>

namespace jk {

namespace {

class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : text_(text) {}

  // Must be called before letter(), which reads the next character without a bounds check.
  bool atEnd() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
    return pos_ >= text_.size();
  }
  char letter() {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])));
  }
  bool nextIsSign() const {
    return pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-');
  }
  void skip(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) ++pos_;
  }
  // Without digits the result is 0. Blanks are not skipped, so a number must directly follow its
  // letter, sign or comma.
  int number() {
    int sign = 1;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
      sign = text_[pos_] == '-' ? -1 : 1;
      ++pos_;
    }
    int value = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    return sign * value;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

void drawCommands(GraphicsScreen& screen, std::string_view commands) {
  CommandReader reader(commands);
  bool blank = false;
  while (!reader.atEnd()) {
    const char command = reader.letter();
    const auto pen = screen.pen();
    int x = pen.x;
    int y = pen.y;
    switch (command) {
      case 'B':
        blank = true;
        // Goes on with the while loop, past the reset below, so the flag lasts until the next
        // move.
        continue;
      case 'U':
        y -= reader.number();
        break;
      case 'D':
        y += reader.number();
        break;
      case 'L':
        x -= reader.number();
        break;
      case 'R':
        x += reader.number();
        break;
      case 'M': {
        // Tested before number() consumes the sign. From pen (10, 20), "M+5,-3" leads to (15, 17),
        // but "M5,3" to (5, 3).
        const bool relative = reader.nextIsSign();
        const int mx = reader.number();
        reader.skip(',');
        const int my = reader.number();
        x = relative ? pen.x + mx : mx;
        y = relative ? pen.y + my : my;
        break;
      }
      default:
        continue;  // no other command occurs; skip it rather than stop
    }
    if (blank) {
      screen.movePen(x, y);
    } else {
      screen.drawLine(pen.x, pen.y, x, y, 1);
    }
    blank = false;
  }
}

}  // namespace jk

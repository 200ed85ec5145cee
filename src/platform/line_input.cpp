/*
 * Reads one line from the keyboard, redrawing the entry in place after each accepted key, and cuts
 * it down to a first field for text and number questions. inputLine holds the entry and the number
 * of cells last filled; echo needs both to draw the visible end and blank what a shorter entry
 * leaves behind.
 */
#include "platform/line_input.h"

#include "util/number_text.h"

namespace jk {

namespace {

constexpr std::size_t MaxEntry = 255;

// Shows the end of the entry that fits between the start column and the end of the row.
void echo(Screen& screen, int row, int startColumn, const std::string& entry, std::size_t shown) {
  const std::size_t room = static_cast<std::size_t>(Screen::Columns - startColumn + 1);
  const std::size_t visible = entry.size() < room ? entry.size() : room;
  const std::string_view tail = std::string_view(entry).substr(entry.size() - visible);
  // Runs over the longer of the new and the previous echo: after four cells were filled and three
  // remain, the fourth is written as a blank.
  for (std::size_t i = 0; i < room && i < (visible > shown ? visible : shown); ++i) {
    const std::uint8_t c = i < visible ? static_cast<std::uint8_t>(tail[i]) : ' ';
    screen.putCell(row, startColumn + static_cast<int>(i), c);
  }
  const int column = startColumn + static_cast<int>(visible);
  // A full row would put the cursor one past the last column, so it stays on the last cell.
  screen.locate(row, column > Screen::Columns ? Screen::Columns : column);
}

// The cursor shows where typing goes while the line is entered, then is as it was before.
class TypingCursor {
 public:
  explicit TypingCursor(Screen& screen) : screen_(screen), wasVisible_(screen.cursorVisible()) {
    screen_.showCursor(true);
    screen_.setTypingLine(true);
  }
  // Runs on Enter and also when waitKey throws, so the cursor state is restored either way.
  ~TypingCursor() {
    screen_.setTypingLine(false);
    screen_.showCursor(wasVisible_);
  }
  TypingCursor(const TypingCursor&) = delete;
  TypingCursor& operator=(const TypingCursor&) = delete;

 private:
  Screen& screen_;
  bool wasVisible_;
};

}  // namespace

std::string inputLine(Platform& platform, std::string_view prompt) {
  Screen& screen = platform.screen();
  screen.writeText(prompt);
  const int row = screen.cursorRow();
  const int startColumn = screen.cursorColumn();
  const TypingCursor cursor(screen);
  std::string entry;
  std::size_t shown = 0;
  for (;;) {
    const Key key = platform.waitKey();
    // An extended key's code can equal a letter's (Up is 72, the code of H), so it must be dropped
    // before the code is looked at.
    if (!key.isCharacter()) continue;
    const std::uint8_t c = key.code();
    if (c == keys::Enter) return entry;
    if (c == keys::Backspace) {
      if (!entry.empty()) entry.pop_back();
    } else if (c == keys::Escape) {
      entry.clear();
    } else if (c >= 32 && c != 127) {
      if (entry.size() >= MaxEntry) {
        platform.beep();
        continue;
      }
      entry.push_back(static_cast<char>(c));
    } else {
      continue;
    }
    echo(screen, row, startColumn, entry, shown);
    const std::size_t room = static_cast<std::size_t>(Screen::Columns - startColumn + 1);
    shown = entry.size() < room ? entry.size() : room;
  }
}

// Without a comma, find gives npos and the whole line is taken.
std::string firstField(std::string_view line) {
  return std::string(line.substr(0, line.find(',')));
}

std::string inputText(Platform& platform, std::string_view prompt) {
  return firstField(inputLine(platform, prompt));
}

// A comma ends the number: "12,5" is read as "12".
float inputNumber(Platform& platform, std::string_view prompt) {
  return readNumber(firstField(inputLine(platform, prompt)));
}

}  // namespace jk

#include "frontends/terminal/terminal_host.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frontends/common/host_cursor.h"
#include "frontends/terminal/graphics_detection.h"
#include "frontends/terminal/terminal_cells.h"
#include "frontends/terminal/terminal_key_map.h"
#include "frontends/terminal/terminal_title.h"

namespace jk {

namespace {

bool cellPixelsEqual(const ScreenPixels& a, const ScreenPixels& b, int row, int column) {
  for (int y = 0; y < 8; ++y) {
    const std::size_t at = (8 * (row - 1) + y) * GraphicsScreen::Width + 8 * (column - 1);
    if (std::memcmp(&a[at], &b[at], 8) != 0) return false;
  }
  return true;
}

// The eight pixel rows of one text row are as they were.
bool rowPixelsEqual(const ScreenPixels& a, const ScreenPixels& b, int row) {
  const std::size_t at = 8 * (row - 1) * GraphicsScreen::Width;
  return std::memcmp(&a[at], &b[at], 8 * GraphicsScreen::Width) == 0;
}

// How long the terminal has to grow after it was asked to, before the size notice shows.
constexpr int GrowMilliseconds = 300;

// How often the terminal's size is read while the program is awake, for a terminal whose
// size changes send no signal.
constexpr auto SizeCheckInterval = std::chrono::seconds(1);

void writeToTerminal(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

chtype linePiece(NarrowCell::Line line) {
  using Line = NarrowCell::Line;
  switch (line) {
    case Line::Horizontal:
      return ACS_HLINE;
    case Line::Vertical:
      return ACS_VLINE;
    case Line::TopLeft:
      return ACS_ULCORNER;
    case Line::TopRight:
      return ACS_URCORNER;
    case Line::BottomLeft:
      return ACS_LLCORNER;
    case Line::BottomRight:
      return ACS_LRCORNER;
    case Line::TeeDown:
      return ACS_TTEE;
    case Line::TeeUp:
      return ACS_BTEE;
    case Line::TeeRight:
      return ACS_LTEE;
    case Line::TeeLeft:
      return ACS_RTEE;
    case Line::Cross:
      return ACS_PLUS;
    case Line::None:
      break;
  }
  return ' ';
}

}  // namespace

TerminalHost::TerminalHost(std::unique_ptr<PrinterDevice> printer,
                           std::unique_ptr<ScreenDumper> dumper, MessageLog& log,
                           TerminalGraphics graphics)
    : InteractiveHost(std::move(printer), std::move(dumper), log), log_(log) {
  // Messages written while the terminal shows the program would land in its picture.
  if (isatty(STDERR_FILENO)) log_.setHeld(true);
  if (!session_.bigEnough()) {
    session_.askToGrow();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    ::poll(&input, 1, GrowMilliseconds);
    readKeys();  // takes the resize, if the terminal grew
    if (!session_.bigEnough()) showTooSmall();
  }
  askForGraphics(graphics);
  if (session_.bigEnough()) sayHowPicturesShow();
}

// Asks the terminal how it shows images and waits a moment for the answers; keys typed
// meanwhile wait in order, and answers that come later are taken out as they come and then
// taken up (takeLateAnswers).
void TerminalHost::askForGraphics(TerminalGraphics graphics) {
  graphics_ = graphics;
  if (graphics == TerminalGraphics::None) {
    painter_.emplace(GraphicsSupport{});
    return;
  }
  const char* term = std::getenv("TERM");
  const std::string queries =
      graphicsQueries(kittyQueryHarmless(term ? term : "", std::getenv("TMUX") != nullptr));
  std::fwrite(queries.data(), 1, queries.size(), stdout);
  std::fflush(stdout);
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(GraphicsAnswerMilliseconds);
  while (!answers_.answers().deviceAttributes) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    ::poll(&input, 1, static_cast<int>(left));
    if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) break;
    readKeys();
  }
  // A terminal that knows none of the queries may have shown them.
  clearok(stdscr, TRUE);
  painter_.emplace(graphicsSupport(graphics, answers_.answers(), terminalPixels(), COLS, LINES));
  painter_->relayout(COLS, LINES);
  answersLate_ = !answers_.answers().deviceAttributes;
}

// A terminal that answered after the start stopped waiting (a busy machine, a slow link): its
// answers count from now on, and the screen is drawn again as they say.
void TerminalHost::takeLateAnswers() {
  answersLate_ = false;
  eraseImage();
  painter_.emplace(graphicsSupport(graphics_, answers_.answers(), terminalPixels(), COLS, LINES));
  resized();
}

// Said once for each change: where the graphics screens are drawn in cells, why, and that a
// UTF-8 locale draws them better.
void TerminalHost::sayHowPicturesShow() {
  if (!painter_) return;  // not known before the terminal has answered
  if (!painter_->drawing() && !session_.utf8() && !toldLocale_) {
    log_.report("not a UTF-8 locale: plain characters stand in (LANG=C.UTF-8 shows more)");
    toldLocale_ = true;
  }
  const std::string& why = painter_->whyNotDrawing();
  if (!why.empty() && why != toldWhyText_) log_.report(why + ": text instead");
  toldWhyText_ = why;
}

void TerminalHost::showTooSmall() {
  eraseImage();
  erase();
  mvaddstr(0, 0, session_.sizeNotice().c_str());
  refresh();
}

// While the terminal is too small the program waits here: keys typed meanwhile are dropped, as
// the user cannot see what they would do.
void TerminalHost::waitWhileTooSmall() {
  while (!session_.bigEnough() && !closeRequested()) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
    ::poll(fds, 2, -1);
    if (signals_.arrived()) requestCloseBySignal();
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) requestClose();
    readKeys();
  }
}

TerminalHost::~TerminalHost() {
  eraseImage();
  erase();
  refresh();
  showTitle("");
}  // the session gives the terminal back, then the messages held meanwhile are written

void TerminalHost::beep() {
  ::beep();
}

void TerminalHost::pumpEvents(int timeoutMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
  ::poll(fds, 2, timeoutMs);
  if (signals_.arrived()) requestCloseBySignal();
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) requestClose();
  readKeys();
  waitWhileTooSmall();
}

void TerminalHost::readKeys() {
  checkSize();
  std::vector<TerminalInput> keys;
  wint_t key = 0;
  for (int status = get_wch(&key); status != ERR; status = get_wch(&key)) {
    if (status == KEY_CODE_YES && key == KEY_RESIZE) {
      resized();
      continue;
    }
    answers_.take({status == KEY_CODE_YES, static_cast<std::uint32_t>(key)}, keys);
    for (const TerminalInput& input : keys) takeKey(input);
    keys.clear();
  }
  answers_.endOfInput(keys);
  for (const TerminalInput& input : keys) takeKey(input);
  if (answersLate_ && answers_.answers().deviceAttributes) takeLateAnswers();
}

void TerminalHost::takeKey(TerminalInput input) {
  if (!session_.bigEnough()) return;
  const KeyPress press =
      mapTerminalKey(input.keyCode ? KEY_CODE_YES : OK, static_cast<wint_t>(input.value));
  if (press.action == KeyPress::Action::Key) queueKey(press.key);
  if (press.action == KeyPress::Action::Dump) dumpScreen();
}

// The size the terminal says it has, read when the program is awake anyway and a second has
// passed: a change that came with no SIGWINCH is taken as a resize.
void TerminalHost::checkSize() {
  const auto now = std::chrono::steady_clock::now();
  if (now - sizeChecked_ < SizeCheckInterval) return;
  sizeChecked_ = now;
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return;
  }
  if (size.ws_row == LINES && size.ws_col == COLS) return;
  resizeterm(size.ws_row, size.ws_col);
  resized();
}

void TerminalHost::resized() {
  fresh_ = true;
  eraseImage();
  if (painter_) painter_->relayout(COLS, LINES);
  if (!session_.bigEnough()) {
    showTooSmall();
    return;
  }
  sayHowPicturesShow();
  clearok(stdscr, TRUE);
  erase();
  if (currentFrame()) show(*currentFrame());
}

// The image goes with the screen's clearing, and kitty's images by name.
void TerminalHost::eraseImage() {
  if (!painter_ || !painter_->shown()) return;
  painter_->erase();
  clearok(stdscr, TRUE);
}

// The graphics mode as one image; the curses screen under it is kept blank, so that the curses
// library never writes over the image, and holds the message line under it.
void TerminalHost::showImage(const Frame& frame) {
  if (fresh_ || mode_ != ScreenMode::Graphics || !painter_->shown()) erase();
  mode_ = ScreenMode::Graphics;
  fresh_ = false;
  drawMessageLine();
  curs_set(0);  // the image holds the typing cursor
  move(messageRow(), 0);
  refresh();
  painter_->show(windowPixels(frame));
}

void TerminalHost::show(const Frame& frame) {
  if (!session_.bigEnough()) return;
  if (painter_ && painter_->drawing() && frame.mode == ScreenMode::Graphics) {
    showImage(frame);
    return;
  }
  if (painter_ && painter_->shown()) {
    eraseImage();
    fresh_ = true;
  }
  const bool graphics = frame.mode == ScreenMode::Graphics;
  const ScreenPixels& pixels = frame.pixels;
  const bool sameMode = !fresh_ && frame.mode == mode_;
  for (int row = 1; row <= Screen::Rows; ++row) {
    if (graphics && sameMode && rowPixelsEqual(pixels, pixels_, row)) continue;
    for (int column = 1; column <= Screen::Columns; ++column) {
      char32_t& shown = cells_[(row - 1) * Screen::Columns + (column - 1)];
      if (graphics && sameMode && cellPixelsEqual(pixels, pixels_, row, column)) continue;
      const char32_t c = terminalCell(frame, row, column);
      if (c != shown || !sameMode) drawCell(row, column, c);
      shown = c;
    }
  }
  pixels_ = pixels;
  mode_ = frame.mode;
  fresh_ = false;
  drawMessageLine();
  placeCursor(frame);
  refresh();
}

void TerminalHost::showMessage(const std::string& text) {
  if (!session_.bigEnough()) return;
  if (LINES <= messageRow()) {
    showTitle(text);
    return;
  }
  showTitle("");  // the terminal grew a line for it
  int row = 0;
  int column = 0;
  getyx(stdscr, row, column);
  drawMessageLine();
  move(row, column);
  refresh();
}

int TerminalHost::messageRow() const {
  const bool image = painter_ && painter_->drawing() && mode_ == ScreenMode::Graphics;
  return image ? painter_->rows() : Screen::Rows;
}

// The line under the 80 x 25 picture or the image, where there is one.
void TerminalHost::drawMessageLine() {
  if (LINES <= messageRow()) return;
  move(messageRow(), 0);
  clrtoeol();
  addnstr(shownMessage().c_str(), COLS - 1);
}

void TerminalHost::showTitle(const std::string& text) {
  if (text.empty()) {
    // The program's name stays where the terminal keeps no titles to give back.
    if (titleKept_) writeToTerminal(titleSequence("") + std::string(RestoreTitle));
    titleKept_ = false;
    return;
  }
  if (!titleKept_) writeToTerminal(SaveTitle);
  titleKept_ = true;
  writeToTerminal(titleSequence(text));
}

void TerminalHost::drawCell(int row, int column, char32_t c) {
  if (!session_.utf8()) {
    const NarrowCell narrow = narrowCell(c);
    const chtype shown = narrow.line == NarrowCell::Line::None
                             ? static_cast<chtype>(static_cast<unsigned char>(narrow.ascii))
                             : linePiece(narrow.line);
    mvaddch(row - 1, column - 1, shown);
    return;
  }
  const wchar_t text[2] = {static_cast<wchar_t>(c), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, A_NORMAL, 0, nullptr);
  mvadd_wch(row - 1, column - 1, &cell);
}

void TerminalHost::placeCursor(const Frame& frame) {
  curs_set(hostCursorShown(frame) ? 1 : 0);
  move(frame.cursorRow - 1, frame.cursorColumn - 1);
}

}  // namespace jk

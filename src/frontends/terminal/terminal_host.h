#pragma once
#include <array>
#include <chrono>
#include <string>

#include "frontends/common/interactive_host.h"
#include "frontends/common/options.h"
#include "frontends/common/signal_watch.h"
#include "frontends/terminal/curses_session.h"
#include "frontends/terminal/image_painter.h"
#include "frontends/terminal/terminal_answers.h"
#include "platform/screen_image.h"
#include "system/message_log.h"

namespace jk {

// The program in a terminal (ncurses) of at least 80 x 25.
//   Supports: the text mode as text, the graphics mode as its characters with braille for the
//   pictures and lines (plain characters and the terminal's own line pieces where the locale is
//   not UTF-8, which is said once), or, where the terminal shows sixel or kitty images, the
//   graphics mode as an image of its exact pixels in any locale (and where no image fits, the
//   cells, saying why and what size is needed); a notice asking for room while the terminal is
//   smaller, the program waiting and the keys typed meanwhile dropped; the extended keys, F1..F11
//   and Shift+F1..F10 as the terminal sends them, Shift+Tab, Enter, Backspace, Escape, Tab, Ctrl
//   with a letter, typed text in the PC character set; the terminal's cursor where a line is typed;
//   the real clock, asleep at rest; the beep as the terminal's bell; every printer destination,
//   with the terminal answering while the printer waits; the screen dump on F12; messages on the
//   line under the picture when the terminal has one, otherwise in the terminal's title (given back
//   after), and on standard error at the end; a size change noticed on SIGWINCH and, where no
//   signal comes (a program started through su), at most once a second while awake; a hang-up,
//   termination or interrupt end the program as QUIT PROGRAM does; the terminal is given back on
//   every way out.
//   Not: Ctrl or Alt with a function key (terminals do not send them alike), PrintScreen, full
//   screen, the screen's exact pixels where the terminal shows no images, the mouse, telling a
//   held key's repeats from presses (the terminal sends both alike: every key is kept).
// The tests' table of every front end's keys is tests/frontends/key_map_test.cpp.
class TerminalHost : public InteractiveHost {
 public:
  // Throws std::runtime_error when the terminal cannot be used.
  TerminalHost(std::unique_ptr<PrinterDevice> printer, std::unique_ptr<ScreenDumper> dumper,
               MessageLog& log, TerminalGraphics graphics = TerminalGraphics::Auto);
  ~TerminalHost() override;

  void beep() override;

 protected:
  void pumpEvents(int timeoutMs) override;
  void show(const Frame& frame) override;
  void showMessage(const std::string& text) override;

 private:
  static constexpr int CellCount = Screen::Rows * Screen::Columns;

  void readKeys();
  void takeKey(TerminalInput input);
  void askForGraphics(TerminalGraphics graphics);
  void takeLateAnswers();
  void sayHowPicturesShow();
  void showImage(const Frame& frame);
  void eraseImage();
  int messageRow() const;
  void resized();
  void showTooSmall();
  void waitWhileTooSmall();
  void drawCell(int row, int column, char32_t c);
  void placeCursor(const Frame& frame);
  void drawMessageLine();
  void showTitle(const std::string& text);
  void checkSize();

  MessageLog& log_;
  SignalWatch signals_;
  CursesSession session_;
  AnswerFilter answers_;
  TerminalGraphics graphics_ = TerminalGraphics::Auto;
  bool answersLate_ = false;  // the start stopped waiting before the terminal answered
  std::optional<ImagePainter> painter_;
  std::array<char32_t, CellCount> cells_{};
  ScreenPixels pixels_{};
  ScreenMode mode_ = ScreenMode::Text;
  bool fresh_ = true;       // nothing of the screen is on the terminal yet
  bool titleKept_ = false;  // a message is in the title, the terminal's own one kept
  bool toldLocale_ = false;
  std::string toldWhyText_;  // why the pictures are text, as said last (empty: not said)
  std::chrono::steady_clock::time_point sizeChecked_ = std::chrono::steady_clock::now();
};

}  // namespace jk

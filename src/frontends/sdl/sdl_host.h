#pragma once
#include <SDL.h>

#include "frontends/common/interactive_host.h"
#include "frontends/common/signal_watch.h"
#include "frontends/sdl/sdl_beeper.h"
#include "frontends/sdl/window_picture.h"
#include "frontends/sdl/x11_window_watch.h"
#include "platform/screen_image.h"

namespace jk {

// The program in a window (SDL2, loaded as a module).
//   Supports: the screen as a 4:3 picture with sharp pixels, resizable, full screen on F11 or
//   Alt+Enter; every key the program reads (the extended keys, the keypad's without Num Lock,
//   F1..F10 alone and with Shift, Ctrl or Alt, Enter, Backspace, Escape, Tab, Ctrl with a letter,
//   typed text in the PC character set); the host's cursor where a line is typed; the real clock,
//   asleep at rest; the beep through the sound card; every printer destination, with the window
//   answering while the printer waits; the screen dump on F12 or PrintScreen (a PNG in the dump
//   folder, and a page on a PDF or spooler printer); messages in the window's title; closing the
//   window, losing the display, a hang-up, termination or interrupt end the program as QUIT
//   PROGRAM does; a held key's repeats never pile up (one waits at most).
//   Not: F11 for the program (full screen takes it), Shift+Tab as its own key (it is Tab), the
//   mouse, touch, the screen's text for screen readers.
// The tests' table of every front end's keys is tests/frontends/key_map_test.cpp.
class SdlHost : public InteractiveHost {
 public:
  // Throws std::runtime_error when no window can be opened.
  SdlHost(std::unique_ptr<PrinterDevice> printer, std::unique_ptr<ScreenDumper> dumper,
          MessageLog& log);
  ~SdlHost() override;

  void beep() override { beeper_->beep(); }

 protected:
  void pumpEvents(int timeoutMs) override;
  int timerMilliseconds() const override { return beeper_->millisecondsToClose(); }
  void show(const Frame& frame) override;
  void showMessage(const std::string& text) override;

 private:
  void handle(const SDL_Event& event);
  void waitForInput(int timeoutMs);
  void handleKey(const SDL_KeyboardEvent& key);
  void toggleFullScreen();
  bool displayLost() const;

  SignalWatch signals_;  // first: before the libraries start their threads
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPicture> picture_;
  std::unique_ptr<X11WindowWatch> watch_;
  std::unique_ptr<SdlBeeper> beeper_;
  bool lostReported_ = false;
  bool textRepeats_ = false;  // the key event before the next text was a held key's repeat
};

}  // namespace jk

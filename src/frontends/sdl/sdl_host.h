#pragma once
#include <SDL.h>

#include "frontends/common/interactive_host.h"
#include "frontends/common/signal_watch.h"
#include "frontends/sdl/sdl_beeper.h"
#include "frontends/sdl/window_picture.h"
#include "frontends/sdl/x11_window_watch.h"
#include "platform/screen_image.h"

namespace jk {

// The program in a window: the screen as a 4:3 picture with sharp pixels, resizable, full screen
// on F11 or Alt+Enter. Closing the window, losing the display, a hang-up, termination or
// interrupt end the program as QUIT PROGRAM does. Messages show in the window's title.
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
};

}  // namespace jk

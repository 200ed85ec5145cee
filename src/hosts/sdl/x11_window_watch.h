#pragma once
#include <SDL.h>

namespace jk {

// Notices when another program destroys the window under X11 (a window tool, a session that
// tears down its clients' windows), so that this counts as closing it: the program ends as
// QUIT PROGRAM does and saves what it must, instead of being ended by Xlib's first error about
// the missing window. Elsewhere (Wayland, other drivers) it does nothing.
class X11WindowWatch {
 public:
  // Makes Xlib pass over errors about a window that is gone. Called before the video starts,
  // so that the video's own handler hands such errors on to it, also while it shuts down.
  static void tolerateMissingWindows();

  explicit X11WindowWatch(SDL_Window* window);

  // The event tells that the window has been destroyed.
  bool destroyed(const SDL_Event& event) const;

 private:
  unsigned long window_ = 0;  // the X window id, 0 when not under X11
};

}  // namespace jk

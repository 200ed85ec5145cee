#pragma once
#include <SDL.h>

namespace jk {

// Notices when another program destroys the window under X11 (a window tool, a session that
// tears down its clients' windows) or the connection to the display is lost (the server ended,
// the client killed), so that this counts as closing it: the program ends as QUIT PROGRAM does
// and saves what it must, instead of being ended by Xlib. Elsewhere (Wayland, other drivers) it
// does nothing.
class X11WindowWatch {
 public:
  // Makes Xlib pass over errors about a window that is gone, and say nothing itself when the
  // connection is lost. Called before the video starts, so that the video's own handler hands
  // such errors on to it, also while it shuts down.
  static void tolerateMissingWindows();

  // Must live as long as the window.
  explicit X11WindowWatch(SDL_Window* window);
  X11WindowWatch(const X11WindowWatch&) = delete;
  X11WindowWatch& operator=(const X11WindowWatch&) = delete;

  // The event tells that the window has been destroyed.
  bool destroyed(const SDL_Event& event) const;
  // The connection to the display is gone: nothing may be drawn or asked of it any more.
  bool displayLost() const { return lost_; }
  // The connection's socket, to wait on beside others; -1 when not under X11.
  int connectionFd() const { return fd_; }
  // Sends what Xlib holds back; true when events wait in its queue already (so that a wait on
  // the socket would not see them).
  bool flushAndCheckQueued() const;
  // Told by Xlib when the connection breaks.
  void connectionLost() { lost_ = true; }

 private:
  unsigned long window_ = 0;  // the X window id, 0 when not under X11
  void* display_ = nullptr;   // the X display, under X11
  int fd_ = -1;
  bool lost_ = false;
};

}  // namespace jk

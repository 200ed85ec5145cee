#include "frontends/sdl/x11_window_watch.h"

#include <SDL_syswm.h>

namespace jk {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

using XErrorHandlerFunction = int (*)(Display*, XErrorEvent*);

// Xlib's error handler is one per process and takes no context, so the handler that was there
// before ours has to be kept where ours can reach it.
XErrorHandlerFunction& previousHandler() {
  static XErrorHandlerFunction previous = nullptr;
  return previous;
}

// Requests about a window that is gone are expected once it has been destroyed from outside;
// every other error goes on to the handler that was there (by default: report and exit).
int passOverMissingWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  const XErrorHandlerFunction previous = previousHandler();
  return previous ? previous(display, error) : 0;
}

// Xlib's I/O error handler is one per process and takes no context: this is the program's one
// process-wide hook for a lost display. It only keeps Xlib quiet (its own handler prints a report
// of several lines; the window host says it in one); the per-display exit handler below is what
// keeps the process alive, so that the occasion list is saved on the usual way out rather than
// from inside Xlib.
int quietAboutLostConnection(Display*) {
  return 0;
}

// Xlib calls this instead of ending the process once the connection is lost; from then on its
// calls on that display do nothing, and the host ends the program in the usual way.
void onConnectionLost(Display*, void* watch) {
  static_cast<X11WindowWatch*>(watch)->connectionLost();
}

#endif

}  // namespace

void X11WindowWatch::tolerateMissingWindows() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!previousHandler()) previousHandler() = XSetErrorHandler(passOverMissingWindow);
  XSetIOErrorHandler(quietAboutLostConnection);
#endif
}

X11WindowWatch::X11WindowWatch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  window_ = info.info.x11.window;
  display_ = info.info.x11.display;
  fd_ = ConnectionNumber(info.info.x11.display);
  XSetIOErrorExitHandler(info.info.x11.display, onConnectionLost, this);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
  (void)window;
#endif
}

bool X11WindowWatch::flushAndCheckQueued() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!display_ || lost_) return false;
  auto* display = static_cast<Display*>(display_);
  XFlush(display);
  return XEventsQueued(display, QueuedAlready) > 0;
#else
  return false;
#endif
}

bool X11WindowWatch::destroyed(const SDL_Event& event) const {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (window_ == 0 || event.type != SDL_SYSWMEVENT) return false;
  const SDL_SysWMmsg* message = event.syswm.msg;
  if (message->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = message->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == window_;
#else
  (void)event;
  return false;
#endif
}

}  // namespace jk

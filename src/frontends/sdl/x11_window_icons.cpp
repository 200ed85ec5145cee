/*
 * Packs the icon at each size into one array and sets it as a single window property, replacing
 * any earlier value. A window that is not under X11 is left untouched.
 */
#include "frontends/sdl/x11_window_icons.h"

#include <SDL_syswm.h>

#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include "frontends/common/app_icon.h"

namespace jk {

void setX11WindowIcons(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL reads the version from the struct, so it must be set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // Each size as its width, its height and its pixels in ARGB, one to a long as Xlib passes
  // 32-bit properties.
  std::vector<unsigned long> icons;
  for (const int size : appIconSizes()) {
    const GreyAlphaImage icon = appIcon(size);
    icons.push_back(static_cast<unsigned long>(icon.width));
    icons.push_back(static_cast<unsigned long>(icon.height));
    for (std::size_t i = 0; i < icon.grey.size(); ++i) {
      const unsigned long grey = icon.grey[i];
      // Alpha 0xFF with grey 0x80 gives 0xFF808080.
      icons.push_back(static_cast<unsigned long>(icon.alpha[i]) << 24 | grey << 16 | grey << 8 |
                      grey);
    }
  }
  Display* display = info.info.x11.display;
  const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
  // The length counts array items, not bytes.
  XChangeProperty(display, info.info.x11.window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icons.data()),
                  static_cast<int>(icons.size()));
  // Xlib buffers requests; this sends them now.
  XFlush(display);
#else
  (void)window;
#endif
}

}  // namespace jk

#pragma once
#include <SDL.h>

namespace jk {

// Gives the window the program's icon at every size it is installed at, under X11 (the
// _NET_WM_ICON property), so that the title bar, the task bar and the task switcher each take the
// size they show rather than scaling one. Elsewhere it does nothing: the one icon SDL sets stays.
void setX11WindowIcons(SDL_Window* window);

}  // namespace jk

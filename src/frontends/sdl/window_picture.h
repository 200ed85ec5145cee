#pragma once
#include <SDL.h>

#include "platform/screen_image.h"

namespace jk {

// The screen drawn into a window's surface as a 4:3 picture, centred, black around it, each
// screen pixel a sharp block. Only the part that changed is drawn and sent to the display, so
// that a blinking mark costs next to nothing.
class WindowPicture {
 public:
  explicit WindowPicture(SDL_Window* window) : window_(window) {}

  // Shows the pixels, drawing only what differs from what is shown.
  void update(const ScreenPixels& pixels);
  // Draws the whole window again (after it was resized or uncovered).
  void redraw();

 private:
  struct Area {
    int left, top, right, bottom;  // screen pixels, right and bottom excluded
  };
  void draw(SDL_Surface* surface, const Area& area);
  SDL_Rect placement(SDL_Surface* surface) const;

  SDL_Window* window_;
  ScreenPixels shown_{};
};

}  // namespace jk

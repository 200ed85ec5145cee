/*
 * Keeps a copy of the screen last shown and paints it, scaled, into the window's surface. An
 * update compares the new pixels with that copy, draws the rectangle around the differences and
 * sends just that part to the display, while a redraw paints everything from the copy. Both go
 * through the same placement, worked out afresh from the surface, so a resized window needs no
 * stored layout.
 */
#include "frontends/sdl/window_picture.h"

#include <algorithm>

namespace jk {

namespace {

constexpr int W = GraphicsScreen::Width;
constexpr int H = GraphicsScreen::Height;

// The bounds of the pixels that differ, or nothing.
std::optional<std::array<int, 4>> changedBounds(const ScreenPixels& a, const ScreenPixels& b) {
  // The bounds start inside out, so that the first differing pixel sets them; bottom stays -1 when
  // the screens are equal.
  int top = H, bottom = -1, left = W, right = -1;
  for (int y = 0; y < H; ++y) {
    const auto* ra = &a[y * W];
    const auto* rb = &b[y * W];
    if (std::equal(ra, ra + W, rb)) continue;
    top = std::min(top, y);
    bottom = y;
    for (int x = 0; x < W; ++x) {
      if (ra[x] != rb[x]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  if (bottom < 0) return std::nullopt;
  return std::array<int, 4>{left, top, right + 1, bottom + 1};
}

}  // namespace

// The full width is tried first, then the full height: a 1000 x 600 surface would need 750 rows,
// so the picture becomes 800 x 600 with 100 black columns on each side.
SDL_Rect WindowPicture::placement(SDL_Surface* surface) const {
  int width = surface->w;
  int height = width * 3 / 4;
  if (height > surface->h) {
    height = surface->h;
    width = height * 4 / 3;
  }
  return {(surface->w - width) / 2, (surface->h - height) / 2, width, height};
}

void WindowPicture::update(const ScreenPixels& pixels) {
  const auto bounds = changedBounds(pixels, shown_);
  if (!bounds) return;
  // Stored before the surface is asked for: draw reads from shown_, and without a surface a later
  // redraw still has the newest pixels.
  shown_ = pixels;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const Area area{(*bounds)[0], (*bounds)[1], (*bounds)[2], (*bounds)[3]};
  draw(surface, area);
  const SDL_Rect p = placement(surface);
  const int x0 = p.x + area.left * p.w / W;
  const int y0 = p.y + area.top * p.h / H;
  // The far edges round up and the near ones down, as in draw, so no partly covered window pixel
  // is missed. At 800 pixels wide, screen column 1 gives window columns 1 and 2.
  const int x1 = p.x + (area.right * p.w + W - 1) / W;
  const int y1 = p.y + (area.bottom * p.h + H - 1) / H;
  const SDL_Rect changed{x0, y0, x1 - x0, y1 - y0};
  SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
}

void WindowPicture::redraw() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  draw(surface, Area{0, 0, W, H});
  SDL_UpdateWindowSurface(window_);
}

// Every window pixel inside the area takes the colour of the screen pixel it shows.
void WindowPicture::draw(SDL_Surface* surface, const Area& area) {
  const SDL_Rect p = placement(surface);
  // A tiny window can round a side to 0, which would be divided by below.
  if (p.w <= 0 || p.h <= 0) return;
  const Uint32 lit = SDL_MapRGB(surface->format, 255, 255, 255);
  const Uint32 dark = SDL_MapRGB(surface->format, 0, 0, 0);
  const int x0 = area.left * p.w / W;
  const int x1 = (area.right * p.w + W - 1) / W;
  const int y0 = area.top * p.h / H;
  const int y1 = (area.bottom * p.h + H - 1) / H;
  SDL_LockSurface(surface);
  for (int y = y0; y < y1; ++y) {
    const auto* row = &shown_[(y * H / p.h) * W];
    for (int x = x0; x < x1; ++x) {
      const Uint32 colour = row[x * W / p.w] ? lit : dark;
      auto* at = static_cast<Uint8*>(surface->pixels) + (p.y + y) * surface->pitch +
                 (p.x + x) * surface->format->BytesPerPixel;
      if (surface->format->BytesPerPixel == 4) {
        *reinterpret_cast<Uint32*>(at) = colour;
      } else {
        SDL_memcpy(at, &colour, surface->format->BytesPerPixel);  // little-endian displays
      }
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace jk

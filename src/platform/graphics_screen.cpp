/*
 * Rasterises points, lines, circles, arcs and flood fills into an array of one byte a pixel. Every
 * shape and fill ends in plot, which drops points off the screen, stores 0 or 1 and raises the
 * version only when a pixel really changes. setPoint and drawLine move the pen, from which
 * drawLineTo goes on; circles, arcs and fills leave it where it was. Circles and arcs take their
 * height from the same function, so an arc has the axes of the circle of its radius.
 */
#include "platform/graphics_screen.h"

#include <cstdlib>
#include <numbers>
#include <vector>

#include "util/sine_cosine.h"
#include "util/whole_numbers.h"

namespace jk {

namespace {

bool onScreen(int x, int y) {
  return x >= 0 && x < GraphicsScreen::Width && y >= 0 && y < GraphicsScreen::Height;
}

// Valid only for a point that has passed onScreen: (640, 0) would give 640, which is the first
// pixel of row 1.
int index(int x, int y) {
  return y * GraphicsScreen::Width + x;
}

}  // namespace

// A radius of 50 gives 20.83 and so 21; a radius of 1 gives 0.42, which is raised to 1 so that the
// outline keeps some height.
int circleVerticalRadius(int r) {
  const int b = static_cast<int>(nearestWhole(r * 5.0 / 12.0));
  return b < 1 ? 1 : b;
}

// Raises the version once, even when the screen was already blank.
void GraphicsScreen::clear() {
  pixels_.fill(0);
  ++version_;
}

int GraphicsScreen::pixel(int x, int y) const {
  return onScreen(x, y) ? pixels_[index(x, y)] : 0;
}

void GraphicsScreen::plot(int x, int y, int colour) {
  if (!onScreen(x, y)) return;
  const auto value = static_cast<std::uint8_t>(colour ? 1 : 0);
  auto& cell = pixels_[index(x, y)];
  if (cell != value) {
    cell = value;
    ++version_;
  }
}

// The pen moves even when the point itself is clipped.
void GraphicsScreen::setPoint(int x, int y, int colour) {
  plot(x, y, colour);
  pen_ = {x, y};
}

void GraphicsScreen::drawLine(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham: both end points included.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // From (0,0) to (3,1) err starts at 3 - 1 = 2, and the points are (0,0), (1,0), (2,1), (3,1).
  // Both tests below use the same e2, so one pass can step in x and y together.
  int err = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    plot(x, y, colour);
    if (x == x2 && y == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  pen_ = {x2, y2};
}

void GraphicsScreen::drawLineTo(int x, int y) {
  drawLine(pen_.x, pen_.y, x, y, 1);
}

void GraphicsScreen::drawCircle(int cx, int cy, int r) {
  // Midpoint ellipse with semi-axes a (horizontal) and b (vertical).
  const long a = r < 1 ? 1 : r;
  const long b = circleVerticalRadius(r);
  const long a2 = a * a;
  const long b2 = b * b;
  auto plot4 = [&](long x, long y) {
    plot(static_cast<int>(cx + x), static_cast<int>(cy + y), 1);
    plot(static_cast<int>(cx - x), static_cast<int>(cy + y), 1);
    plot(static_cast<int>(cx + x), static_cast<int>(cy - y), 1);
    plot(static_cast<int>(cx - x), static_cast<int>(cy - y), 1);
  };
  long x = 0;
  long y = b;
  // The factor 4 keeps the quarter in the formula whole. With r = 12, a is 12 and b is 5, so it
  // starts at -2636; a negative value means the midpoint lies inside the ellipse and y stays.
  long d1 = 4 * b2 - 4 * a2 * b + a2;  // 4 x the usual decision value
  while (b2 * x <= a2 * y) {
    plot4(x, y);
    if (d1 < 0) {
      d1 += 4 * b2 * (2 * x + 3);
    } else {
      d1 += 4 * b2 * (2 * x + 3) + 4 * a2 * (-2 * y + 2);
      --y;
    }
    ++x;
  }
  // The flat part stepped x each time; the steep part steps y instead, so the decision value is
  // worked out afresh for the midpoint (x + 1/2, y - 1), again times 4.
  long d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    plot4(x, y);
    if (d2 > 0) {
      d2 += 4 * a2 * (-2 * y + 3);
    } else {
      d2 += 4 * b2 * (2 * x + 2) + 4 * a2 * (-2 * y + 3);
      ++x;
    }
    --y;
  }
}

void GraphicsScreen::drawArc(int cx, int cy, int r, int colour, double start, double end) {
  // Angles beyond what sineCosine is meant for (infinities and NaN among them) draw nothing.
  const auto inRange = [](double angle) {
    return angle >= -SineCosineRange && angle <= SineCosineRange;
  };
  if (!inRange(start) || !inRange(end)) return;
  constexpr double Turn = 2 * std::numbers::pi;
  // Lifts the end past the start by whole turns: from 3 to 1 the gap is 0.32 of a turn, so one
  // turn is added and the arc runs to about 7.28.
  if (end < start) end += Turn * wholeAbove((start - end) / Turn);
  if (end - start > Turn) end = start + Turn;  // more than a turn is the whole outline
  const double a = r < 1 ? 1 : r;
  const double b = circleVerticalRadius(r);
  // Each step covers less than a quarter of a pixel along the outline, and the added 1 keeps the
  // divisor below from being zero when start and end are equal.
  const int steps = static_cast<int>(wholeAbove((end - start) * 4 * a)) + 1;
  int lastX = 0;
  int lastY = 0;
  for (int i = 0; i <= steps; ++i) {
    const double t = start + (end - start) * i / steps;
    const SineCosine angle = sineCosine(t);
    const int x = cx + static_cast<int>(nearestWhole(a * angle.cosine));
    // Subtracted because y grows downwards, so positive angles go up from the right.
    const int y = cy - static_cast<int>(nearestWhole(b * angle.sine));
    if (i > 0 && (std::abs(x - lastX) > 1 || std::abs(y - lastY) > 1)) {
      // drawLine moves the pen, which an arc must leave alone.
      const auto pen = pen_;
      drawLine(lastX, lastY, x, y, colour);
      pen_ = pen;
    }
    plot(x, y, colour);
    lastX = x;
    lastY = y;
  }
}

// Stored pixels are 0 or 1, so any other border value matches none of them and the fill covers the
// whole screen.
template <typename Paint>
void GraphicsScreen::floodRegion(int x, int y, int border, Paint paint) {
  // Scan-line flood fill over the 4-connected pixels that are not of the border colour, with an
  // explicit stack. A separate visited map keeps the fill from stopping at pixels it painted;
  // a bit a pixel, as a page of letters and pictures fills many regions.
  if (!onScreen(x, y) || pixel(x, y) == border) return;
  std::vector<bool> visited(Width * Height, false);
  auto open = [&](int px, int py) {
    return onScreen(px, py) && !visited[index(px, py)] && pixels_[index(px, py)] != border;
  };
  std::vector<Point> stack{{x, y}};
  while (!stack.empty()) {
    const Point seed = stack.back();
    stack.pop_back();
    // Another seed's run may have covered this one since it was pushed.
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x;
    while (open(left - 1, seed.y)) --left;
    int right = seed.x;
    while (open(right + 1, seed.y)) ++right;
    for (int px = left; px <= right; ++px) visited[index(px, seed.y)] = true;
    for (int ny : {seed.y - 1, seed.y + 1}) {
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        // One seed for each unbroken run is enough, as popping it widens it to the whole run.
        if (o && !inRun) stack.push_back({px, ny});
        inRun = o;
      }
    }
    for (int px = left; px <= right; ++px) paint(px, seed.y);
  }
}

void GraphicsScreen::fillRegion(int x, int y, int colour, int border) {
  floodRegion(x, y, border, [&](int px, int py) { plot(px, py, colour); });
}

void GraphicsScreen::fillRegionWithTile(int x, int y, std::string_view tile, int border) {
  if (tile.empty()) return;
  floodRegion(x, y, border, [&](int px, int py) {
    // The pattern is anchored to the screen, not to the starting point, so neighbouring fills line
    // up: with an eight-byte tile, pixel (10, 9) takes byte 1, bit 5.
    const auto row = static_cast<std::uint8_t>(tile[static_cast<std::size_t>(py) % tile.size()]);
    plot(px, py, (row >> (7 - px % 8)) & 1);
  });
}

}  // namespace jk

#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace jk {

// The 640 x 200 two-colour raster with the graphics pen. All drawing operations clip silently
// at the screen's edges.
class GraphicsScreen {
 public:
  static constexpr int Width = 640;
  static constexpr int Height = 200;

  struct Point {
    int x = 0;
    int y = 0;
  };

  void clear();
  int pixel(int x, int y) const;
  void plot(int x, int y, int colour);  // one pixel, pen unchanged

  Point pen() const { return pen_; }
  void movePen(int x, int y) { pen_ = {x, y}; }

  void setPoint(int x, int y, int colour);
  void drawLine(int x1, int y1, int x2, int y2, int colour = 1);
  void drawLineTo(int x, int y);
  void drawCircle(int cx, int cy, int r);
  void drawArc(int cx, int cy, int r, int colour, double start, double end);
  void fillRegion(int x, int y, int colour, int border);
  void fillRegionWithTile(int x, int y, std::string_view tile, int border);

  // Counts every change of a pixel, so a host can tell whether to redraw.
  std::uint64_t version() const { return version_; }
  const std::array<std::uint8_t, Width * Height>& pixels() const { return pixels_; }

 private:
  template <typename Paint>
  void floodRegion(int x, int y, int border, Paint paint);

  std::array<std::uint8_t, Width * Height> pixels_{};
  Point pen_{};
  std::uint64_t version_ = 0;
};

// The vertical semi-axis of a circle of horizontal radius r on this screen's tall pixels.
int circleVerticalRadius(int r);

}  // namespace jk

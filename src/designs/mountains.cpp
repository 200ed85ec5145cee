#include <initializer_list>

#include "designs/designs.h"
#include "platform/fill_tiles.h"

namespace jk {

namespace {

struct Point {
  int x;
  int y;
};

// A chain of lines: the first from its first point to the second, the rest on from the pen.
void drawChain(GraphicsScreen& g, std::initializer_list<Point> points) {
  const Point* p = points.begin();
  g.drawLine(p[0].x, p[0].y, p[1].x, p[1].y);
  for (p += 2; p != points.end(); ++p) g.drawLineTo(p->x, p->y);
}

}  // namespace

// A range of four peaks across the whole frame, the three highest capped with snow; it falls
// away on the right to keep clear of the month's title.
void drawMountains(Screen& screen) {
  auto& g = screen.graphics();
  // The skyline from the left edge over the peaks to the right edge, closed along the foot.
  drawChain(g,
            {{40, 30},  {40, 25},  {46, 21},  {50, 19},  {54, 16},  {57, 14},  {62, 10},  {66, 13},
             {70, 17},  {74, 20},  {78, 22},  {82, 18},  {85, 14},  {91, 9},   {95, 7},   {98, 9},
             {104, 14}, {106, 16}, {111, 19}, {116, 16}, {119, 14}, {128, 9},  {136, 15}, {138, 17},
             {143, 21}, {149, 18}, {155, 15}, {161, 13}, {167, 16}, {173, 19}, {180, 18}, {186, 21},
             {193, 24}, {200, 27}, {200, 30}, {40, 30}});
  // The lower edges of the snow caps, each from one flank of its peak to the other.
  drawChain(g, {{57, 14}, {59, 16}, {61, 14}, {63, 16}, {66, 13}});
  drawChain(g, {{85, 14}, {88, 17}, {91, 14}, {95, 18}, {98, 14}, {101, 17}, {104, 14}});
  drawChain(g, {{119, 14}, {122, 17}, {125, 14}, {128, 18}, {131, 14}, {134, 17}, {136, 15}});
  // Ridges running down the faces below the peaks.
  drawChain(g, {{63, 16}, {61, 21}, {64, 26}});
  drawChain(g, {{95, 18}, {97, 22}, {94, 27}});
  drawChain(g, {{128, 18}, {126, 22}, {129, 27}});
  drawChain(g, {{161, 13}, {159, 19}, {162, 25}});
  g.fillRegion(62, 12, 1, 1);
  g.fillRegion(95, 10, 1, 1);
  g.fillRegion(128, 11, 1, 1);
  g.fillRegionWithTile(70, 27, checkerTile, 1);
}

}  // namespace jk

#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

namespace {

// Where the round baubles hang on the three tiers, top to bottom.
struct Bauble {
  int x;
  int y;
};
constexpr Bauble Baubles[] = {{94, 10}, {88, 17}, {100, 16}, {95, 20},
                              {79, 27}, {90, 25}, {102, 27}, {112, 27}};

}  // namespace

// A fir tree of three tiers with a star on top, eight baubles and its trunk.
void drawChristmasTree(Screen& screen) {
  auto& g = screen.graphics();
  // The tiers, each flaring out below the one above it.
  drawCommands(g,
               "BM94,6 M106,13 M99,12 M114,21 M103,20 M121,30 M67,30 M85,20 M74,21 M89,12 M82,13 "
               "M94,6;");
  // The trunk under the lowest tier and the star on the tip.
  drawCommands(g, "BM90,30 D4 R8 U4;");
  drawCommands(g, "BM94,1 M95,3 M99,3 M96,4 M97,6 M94,5 M91,6 M92,4 M89,3 M93,3 M94,1;");
  for (const auto& b : Baubles) g.drawCircle(b.x, b.y, 2);
  g.fillRegionWithTile(94, 22, checkerTile, 1);
  for (const auto& b : Baubles) g.fillRegion(b.x, b.y, 1, 1);
}

}  // namespace jk

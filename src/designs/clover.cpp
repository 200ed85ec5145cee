#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A four-leaf clover: four heart-shaped leaves around the middle and a curving stem.
void drawClover(Screen& screen) {
  auto& g = screen.graphics();
  // Lower right leaf.
  drawCommands(g,
               "BM102,16 M103,21 M104,21 M104,22 M107,22 M107,23 M108,23 M109,22 M111,22 M112,21 "
               "M112,20 M112,21 M113,21 M114,20 M117,20 M117,18 M116,18 M116,17 M114,17 M102,16;");
  // Lower left leaf.
  drawCommands(g,
               "BM98,16 M86,17 M84,17 M84,18 M83,18 M83,20 M86,20 M87,21 M88,21 M88,20 M88,21 "
               "M89,22 M91,22 M92,23 M93,23 M93,22 M96,22 M96,21 M97,21 M98,16;");
  // Upper left leaf.
  drawCommands(g,
               "BM98,14 M97,9 M96,9 M96,8 M93,8 M93,7 M92,7 M91,8 M89,8 M88,9 M88,10 M88,9 M87,9 "
               "M86,10 M83,10 M83,12 M84,12 M84,13 M86,13 M98,14;");
  // Upper right leaf.
  drawCommands(g,
               "BM102,14 M114,13 M116,13 M116,12 M117,12 M117,10 M114,10 M113,9 M112,9 M112,10 "
               "M112,9 M111,8 M109,8 M108,7 M107,7 M107,8 M104,8 M104,9 M103,9 M102,14;");
  g.fillRegionWithTile(109, 19, checkerTile, 1);
  g.fillRegionWithTile(91, 19, checkerTile, 1);
  g.fillRegionWithTile(91, 11, checkerTile, 1);
  g.fillRegionWithTile(109, 11, checkerTile, 1);
  // Stem, from between the lower leaves down to the ground, made solid.
  drawCommands(g,
               "BM99,15 M99,21 M100,26 M102,31 M105,35 M108,35 M105,31 M103,26 M102,21 M101,15 "
               "M99,15;");
  g.fillRegion(100, 18, 1, 1);
  // The middle vein of each leaf.
  drawCommands(g, "BM104,17 M111,20 BM96,17 M89,20 BM96,13 M89,10 BM104,13 M111,10;");
}

}  // namespace jk

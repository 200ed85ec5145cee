#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// Two bells hanging tilted apart from one bow, each with its clapper showing under the lip.
void drawBells(Screen& screen) {
  auto& g = screen.graphics();
  // Left bell: body closed by the back edge of its mouth, then the front lip and the clapper.
  drawCommands(g,
               "BM83,10 M87,11 M89,12 M90,13 M90,15 M89,18 M88,21 M87,24 M87,27 M87,30 M88,31 "
               "M89,32 M80,32 M71,32 M62,31 M54,29 M56,28 M59,27 M62,25 M65,22 M67,19 M69,16 "
               "M71,13 M73,12 M76,10 M79,10 M83,10;");
  drawCommands(g, "BM89,32 M87,34 M79,34 M70,34 M61,33 M54,30 M54,29;");
  drawCommands(g, "BM71,32 M71,33 M73,34 M71,35 M69,34 M71,33;");
  // Right bell, the mirror image.
  drawCommands(g,
               "BM103,10 M107,10 M110,10 M113,12 M115,13 M117,16 M119,19 M121,22 M124,25 M127,27 "
               "M130,28 M132,29 M124,31 M115,32 M106,32 M97,32 M98,31 M99,30 M99,27 M99,24 M98,21 "
               "M97,18 M96,15 M96,13 M97,12 M99,11 M103,10;");
  drawCommands(g, "BM132,29 M132,30 M125,33 M116,34 M107,34 M99,34 M97,32;");
  drawCommands(g, "BM115,32 M115,33 M117,34 M115,35 M113,34 M115,33;");
  // The bow: two loops about a round knot, its two ends hanging down between the bells.
  drawCommands(g, "BM91,6 M86,4 M80,4 M77,6 M79,8 M85,9 M91,8;");
  drawCommands(g, "BM95,6 M100,4 M106,4 M109,6 M107,8 M101,9 M95,8;");
  drawCommands(g, "BM92,9 M92,19 M91,21 M93,20;");
  drawCommands(g, "BM94,9 M94,19 M95,21 M93,20;");
  g.drawCircle(93, 7, 2);
  g.fillRegion(93, 7, 1, 1);
  g.fillRegionWithTile(74, 22, checkerTile, 1);
  g.fillRegionWithTile(112, 22, checkerTile, 1);
}

}  // namespace jk

#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A hot-air balloon: the round envelope with its gores, the ropes and a wicker basket.
void drawBalloon(Screen& screen) {
  auto& g = screen.graphics();
  // Envelope, from the left of its mouth over the crown and back down.
  drawCommands(g,
               "BM90,22 M88,20 M84,18 M83,17 M81,16 M80,15 M78,14 M76,12 M76,11 M75,10 M75,8 "
               "M76,7 M76,6 M78,5 M79,4 M85,2 M95,1 M105,2 M111,4 M112,5 M114,6 M114,7 M115,8 "
               "M115,10 M114,11 M114,12 M112,14 M110,15 M109,16 M107,17 M106,18 M102,20 M100,22 "
               "M90,22;");
  // Gores, curving with the envelope from the crown to the mouth.
  drawCommands(g, "BM87,2 M83,3 M81,4 M78,7 M78,11 M84,17 M86,18 M87,19 M89,20 M91,22;");
  drawCommands(g,
               "BM90,2 M88,3 M86,5 M86,6 M85,7 M85,11 M86,12 M86,13 M87,14 M87,15 M91,19 M91,20 "
               "M92,21 M92,22;");
  drawCommands(g, "BM95,2 M95,22;");
  drawCommands(g,
               "BM100,2 M102,3 M104,5 M104,6 M105,7 M105,11 M104,12 M104,13 M103,14 M103,15 "
               "M99,19 M99,20 M98,21 M98,22;");
  drawCommands(g, "BM103,2 M107,3 M109,4 M112,7 M112,11 M106,17 M104,18 M103,19 M101,20 M99,22;");
  // Ropes down to the basket.
  drawCommands(g, "BM90,22 M91,27 BM100,22 M99,27;");
  // Basket: its rim and its woven body.
  drawCommands(g, "BM89,27 M101,27 M101,28 M89,28 M89,27 BM90,28 M91,32 M99,32 M100,28;");
  g.fillRegionWithTile(95, 30, checkerTile, 1);
}

}  // namespace jk

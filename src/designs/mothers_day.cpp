#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

void drawMothersDay(Screen& screen) {
  auto& g = screen.graphics();
  // The face, and the long hair round it falling to the shoulders.
  g.drawCircle(90, 18, 20);
  drawCommands(g,
               "BM77,24 M68,28 M64,27 M62,21 M63,14 M66,9 M72,6 M80,4 M100,4 M108,6 M114,9 "
               "M117,14 M119,21 M117,27 M112,28 M103,24;");
  // The straight fringe over the forehead, parted in the middle.
  drawCommands(g, "BM72,15 M78,14 M84,13 M90,12 M96,13 M102,14 M108,15 BM90,10 D2;");
  // Almond eyes.
  drawCommands(g, "BM78,17 M80,16 M84,16 M86,17 M84,18 M80,18 M78,17 BM81,17 R2;");
  drawCommands(g, "BM94,17 M96,16 M100,16 M102,17 M100,18 M96,18 M94,17 BM97,17 R2;");
  // Nose and smiling lips.
  drawCommands(g, "BM90,18 M89,21 M91,21;");
  drawCommands(g, "BM86,22 M88,22 M90,23 M92,22 M94,22 M92,24 M88,24 M86,22;");
  // The neck under the chin.
  drawCommands(g, "BM85,26 D2 BM95,26 D2;");
  // The hair made solid: both sides and the crown from one seed, then each half of the fringe.
  g.fillRegion(66, 24, 1, 1);
  g.fillRegion(80, 13, 1, 1);
  g.fillRegion(100, 13, 1, 1);
  g.fillRegion(87, 9, 1, 1);
  g.fillRegion(93, 9, 1, 1);
}

}  // namespace jk

#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A songbird perched on a branch, facing right, with a shaded wing.
void drawBird(Screen& screen) {
  auto& g = screen.graphics();
  // Body: from the beak over the head and back to the tail tip, then the round breast.
  drawCommands(
      g,
      "BM129,5 M127,3 M123,2 M118,2 M114,4 M111,7 M105,10 M97,13 M89,17 M80,21 M70,26 M64,29 "
      "M67,30 M74,29 M84,26 M92,26 M102,27 M112,26 M120,24 M126,20 M129,16 M130,12 M129,8;");
  // Beak.
  drawCommands(g, "BM129,5 M138,7 M129,8;");
  g.drawCircle(123, 5, 2);
  // Folded wing, shaded.
  drawCommands(g, "BM114,10 M106,12 M96,16 M86,22 M96,22 M106,20 M113,16 M116,12 M114,10;");
  g.fillRegionWithTile(106, 16, checkerTile, 1);
  // Line between the tail feathers.
  drawCommands(g, "BM82,23 M68,29;");
  // Legs and toes gripping the branch.
  drawCommands(g, "BM104,27 M105,30 BM102,30 M107,30 BM112,26 M113,30 BM110,30 M115,30;");
  // Branch across the picture.
  drawCommands(g, "BM46,31 M80,29 M120,30 M160,28 M160,31 M120,33 M80,32 M46,34 M46,31;");
  // A twig rising from the branch, with two leaves.
  drawCommands(g,
               "BM140,29 M150,24 M155,19 BM155,19 M153,15 M156,11 M159,14 M157,18 M155,19 BM149,25 "
               "M143,22 M141,20 M146,20 M149,25;");
}

}  // namespace jk

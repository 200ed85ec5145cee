#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A four-sided spinning top leaning over as it spins: its stem, two faces with a letter on the
// front one, and the point it spins on.
void drawDredl(Screen& screen) {
  auto& g = screen.graphics();
  // The body's outline, then the edges between its faces and the point.
  drawCommands(
      g, "BM82,10 M104,13 M113,13 M105,23 M101,26 M93,28 M86,30 M79,27 M75,23 M75,20 M82,10;");
  drawCommands(g, "BM104,13 M96,23 M91,26 M86,30 BM75,20 M96,23 M105,23;");
  // The stem standing on the top.
  drawCommands(g, "BM94,11 M98,6 M100,6 M102,6 M104,6 M105,7 M101,12 M94,11;");
  // The letter on the front face.
  drawCommands(g, "BM85,12 M82,18 M93,20 M100,14 BM91,13 M87,19;");
  g.fillRegion(100, 9, 1, 1);
  g.fillRegionWithTile(105, 18, checkerTile, 1);
}

}  // namespace jk

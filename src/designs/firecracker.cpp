#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

void drawFirecracker(Screen& screen) {
  auto& g = screen.graphics();
  // Left cracker lying tilted: body with a rounded lower end, the face of its upper end, and a
  // fuse curling up towards the burst.
  drawCommands(g,
               "BM60,28 M91,20 M96,24 M66,32 M62,31 M59,30 M60,28 BM91,20 M95,21 M96,24 "
               "BM93,22 M95,19 M94,17 M96,15;");
  // Right cracker, the mirror image of the left.
  drawCommands(g,
               "BM140,28 M109,20 M104,24 M134,32 M138,31 M141,30 M140,28 BM109,20 M105,21 "
               "M104,24 BM107,22 M105,19 M106,17 M104,15;");
  g.fillRegionWithTile(80, 25, checkerTile, 1);
  g.fillRegionWithTile(120, 25, checkerTile, 1);
  // The burst: a jagged star around the word.
  drawCommands(g,
               "BM96,1 M101,6 M112,4 M111,7 M128,6 M116,10 M129,11 M116,12 M128,15 M111,15 "
               "M112,17 M101,16 M96,17 M91,16 M80,17 M81,15 M64,15 M76,12 M63,11 M76,10 "
               "M64,6 M81,7 M80,4 M91,6 M96,1;");
  // The bang itself, over the middle of the burst.
  screen.locate(2, 11);
  screen.writeText("BANG");
}

}  // namespace jk

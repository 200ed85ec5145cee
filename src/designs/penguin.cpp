#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

void drawPenguin(Screen& screen) {
  auto& g = screen.graphics();
  // Side view facing right: round head with its beak, a belly bulging forward and a short tail.
  drawCommands(g,
               "BM116,1 M121,1 M125,3 M127,5 M135,7 M127,8 M126,10 M128,13 M131,18 M133,23 "
               "M133,28 M130,32 M106,32 M98,34 M101,29 M100,23 M101,17 M104,12 M105,10 M104,7 "
               "M105,4 M108,2 M116,1;");
  // Where the dark back meets the light front, from the beak down to the feet.
  drawCommands(g, "BM126,10 M122,12 M119,17 M118,23 M119,28 M122,32;");
  // The flipper hanging at the side.
  drawCommands(g, "BM108,13 M113,13 M116,19 M115,25 M111,30 M108,25 M107,19 M108,13;");
  // The eye, left light in the dark head; then the back made solid and the flipper shaded.
  g.drawCircle(120, 5, 2);
  g.fillRegion(104, 20, 1, 1);
  g.fillRegionWithTile(111, 20, checkerTile, 1);
  // Webbed feet.
  drawCommands(g, "BM109,32 M107,35 M121,35 M124,34 M122,32 BM112,34 M116,33;");
}

}  // namespace jk

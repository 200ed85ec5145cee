#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A striped heart: the right half from the dip down to the tip, the left half back, then the
// stripes inside.
void drawHeart(Screen& screen) {
  GraphicsScreen& g = screen.graphics();
  drawCommands(g,
               "BM110,10 M+2,-2 M+2,-1 M120,5 M124,4 M132,3 M138,4 M142,6 M144,10 M144,12 "
               "M143,15 M139,20 M135,22 M131,24 M126,26 M120,28 M108,31;");
  drawCommands(g,
               "BM108,31 M98,29 M89,26 M84,24 M78,20 M74,16 M74,13 M75,10 M76,8 M79,6 M85,4 "
               "M90,4 M96,4 M101,5 M106,7 M110,10;");
  g.fillRegionWithTile(110, 15, diagonalTile, 1);
}

}  // namespace jk

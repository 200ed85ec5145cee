#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// A carved pumpkin: eyes, nose and mouth, the cut of the lid and the stem, which the pumpkin's
// top cuts into two closed parts.
void drawJackOlantern(Screen& screen) {
  GraphicsScreen& g = screen.graphics();
  g.drawCircle(110, 18, 30);
  drawCommands(g, "BM100,14 M96,17 M104,17 M100,14;");
  drawCommands(g, "BM120,14 M116,17 M124,17 M120,14;");
  drawCommands(g, "BM110,18 M106,21 M114,21 M110,18;");
  drawCommands(g,
               "BM98,22 M100,26 M104,27 U1 R3 D1 L3 M116,27 M120,26 M122,22 M118,24 M102,24 "
               "M98,22;");
  drawCommands(g, "BM95,9 M98,11 M102,10 M106,11 M110,10 M114,11 M118,10 M122,11 M126,9;");
  drawCommands(g, "BM103,2 M105,4 M106,6 M106,7 M108,8 R4 M114,7 M113,6 M112,5 M108,1 M103,2;");
  g.fillRegion(100, 16, 1, 1);
  g.fillRegion(120, 16, 1, 1);
  g.fillRegion(110, 20, 1, 1);
  g.fillRegion(112, 26, 1, 1);
  g.fillRegion(108, 4, 1, 1);
  g.fillRegion(108, 7, 1, 1);
}

}  // namespace jk

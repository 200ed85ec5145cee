#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

namespace {

// One column of spines: a dot on every second pixel row from y0 to y1.
void drawSpines(GraphicsScreen& g, int x, int y0, int y1) {
  for (int y = y0; y <= y1; y += 2) g.setPoint(x, y, 1);
}

}  // namespace

void drawCactus(Screen& screen) {
  auto& g = screen.graphics();
  // The cactus: a broad trunk with a low left arm and a high right arm, standing on the ground.
  drawCommands(g,
               "BM64,31 M64,26 M58,26 M53,25 M51,23 M50,20 M50,8 M51,6 M53,5 M58,5 M60,6 "
               "M61,8 M61,18 M62,19 M64,20 M64,6 M66,3 M70,1 M98,1 M104,2 M106,5 M106,13 "
               "M108,13 M110,10 M110,4 M111,2 M113,1 M119,1 M121,2 M122,4 M122,15 M121,18 "
               "M118,20 M112,21 M106,21 M106,31;");
  // Ribs of the trunk, bending in towards its crown.
  drawCommands(g, "BM74,31 M74,5 M77,2;");
  drawCommands(g, "BM86,31 M86,2;");
  drawCommands(g, "BM98,31 M98,5 M95,2;");
  // Ribs of the left arm, following its elbow into the trunk.
  drawCommands(g, "BM53,6 M53,22 M55,24 M64,24;");
  drawCommands(g, "BM59,6 M59,19 M60,21 M64,22;");
  // The inner rib of the right arm.
  drawCommands(g, "BM113,2 M113,15 M111,17 M106,17;");
  // Spines along the ribs.
  drawSpines(g, 56, 9, 21);
  drawSpines(g, 69, 9, 17);
  drawSpines(g, 79, 3, 17);
  drawSpines(g, 93, 3, 11);
  drawSpines(g, 93, 21, 31);
  drawSpines(g, 102, 3, 7);
  drawSpines(g, 116, 2, 14);
  // A rock with a crack in it, the ground, and the outer rib of the right arm.
  drawCommands(g, "BM128,31 M129,27 M132,24 M137,22 M144,21 M150,22 M155,25 M157,28 M158,31;");
  drawCommands(g, "BM141,22 M143,25 M141,27 M143,30;");
  drawCommands(g, "BM40,32 M60,31 M80,32 M110,32 R20 M150,31 M161,32;");
  drawCommands(g, "BM119,2 M119,16 M116,19 M110,20;");
}

}  // namespace jk

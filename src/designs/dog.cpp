#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// A dog standing side-on, facing left, head up, ear hanging and tail raised.
void drawDog(Screen& screen) {
  auto& g = screen.graphics();
  // The outline: snout, head, neck, back, rump, hind leg, belly, front leg, chest and jaw.
  drawCommands(g,
               "BM80,4 M81,3 M85,3 M87,2 M89,1 M93,1 M95,2 M96,4 M97,7 M99,10 M102,12 M108,13 "
               "M116,13 M119,14 M121,16 M121,20 M119,23 M118,25 M118,28 M119,29 M114,29 M115,27 "
               "M115,25 M113,22 M111,21 M104,22 M91,22 M91,28 M92,29 M85,29 M86,28 M86,24 "
               "M86,21 M84,18 M84,15 M86,12 M88,9 M85,8 M82,7 M80,6 M80,4;");
  // The far legs, showing behind the near ones.
  drawCommands(g, "BM93,22 M94,28 M96,29 M92,29;");
  drawCommands(g, "BM111,21 M109,25 M110,28 M109,29 M113,29;");
  // The ear hanging from the crown.
  drawCommands(g, "BM90,2 M94,2 M96,5 M96,9 M94,10 M92,8 M91,5 M90,2;");
  // Eye, nose and mouth.
  drawCommands(g, "BM87,4 R1;");
  drawCommands(g, "BM80,4 R1 D1 L1;");
  drawCommands(g, "BM81,6 M84,7;");
  // The collar round the neck.
  drawCommands(g, "BM87,11 M98,8;");
  // The tail, curving up from the rump.
  drawCommands(g, "BM119,14 M121,10 M122,5 M121,4 M120,7 M118,12;");
  // The toes of the near paws.
  drawCommands(g, "BM88,29 U1 BM116,29 U1;");
}

}  // namespace jk

#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// A dog standing side-on, facing left, head up, ear hanging and tail raised.
void drawDog(Screen& screen) {
  auto& g = screen.graphics();
  // The outline: snout, head, neck, back, rump, hind leg, belly, front leg, chest and jaw.
  drawCommands(g,
               "BM80,5 M81,4 M85,4 M87,2 M90,1 M95,1 M97,3 M99,7 M103,11 M110,12 M117,12 "
               "M120,13 M121,16 M121,19 M119,22 M118,24 M118,28 M119,29 M114,29 M115,27 M115,24 "
               "M113,21 M110,19 M104,20 M100,21 M98,21 M98,28 M99,29 M93,29 M94,27 M94,22 "
               "M92,20 M90,17 M90,14 M89,11 M86,10 M83,9 M80,8 M80,5;");
  // The far legs, showing between the near ones.
  drawCommands(g, "BM102,21 M103,28 M104,29 M100,29 M99,28;");
  drawCommands(g, "BM111,20 M110,24 M111,28 M110,29 M114,29;");
  // The ear hanging from the crown.
  drawCommands(g, "BM92,2 M95,3 M97,6 M97,9 M95,10 M93,8 M92,5 M92,2;");
  // Eye, nose and mouth.
  drawCommands(g, "BM88,3 R1;");
  drawCommands(g, "BM80,5 R1 D1 L1;");
  drawCommands(g, "BM81,7 M84,8;");
  // The collar round the neck.
  drawCommands(g, "BM89,12 M99,9;");
  // The tail, curving up from the rump.
  drawCommands(g, "BM119,12 M121,8 M122,4 M121,3 M120,6 M118,11;");
  // The toes of the near paws.
  drawCommands(g, "BM95,29 U1 BM115,29 U1;");
}

}  // namespace jk

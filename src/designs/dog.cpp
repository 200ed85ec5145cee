#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// A dog sitting side-on, facing left: head up, ear hanging, collar on, tail raised in a curl.
void drawDog(Screen& screen) {
  auto& g = screen.graphics();
  // Head: back of the skull, crown, forehead, muzzle and lower jaw down to the throat.
  drawCommands(
      g, "BM100,6 M100,4 M98,2 M95,1 M90,1 M88,2 M86,3 M82,3 M80,4 M80,6 M82,7 M86,7 M88,8 M90,9;");
  // The floppy ear hanging from the crown.
  drawCommands(g, "BM93,2 M97,2 M99,4 M99,8 M97,9 M95,7 M94,4 M93,2;");
  // Eye.
  drawCommands(g, "BM89,3 R1;");
  // Nose and mouth.
  drawCommands(g, "BM80,4 R1 D1 L1 BM81,6 M84,6;");
  // The collar round the neck.
  drawCommands(g, "BM90,10 M101,7 M101,8 M90,11;");
  // Neck, back and haunch down to the ground, then the hind paw.
  drawCommands(g,
               "BM100,5 M102,8 M105,10 M108,12 M111,15 M114,19 M116,23 M116,26 M115,28 M113,29 "
               "M100,29 M98,28 M99,27 M104,27;");
  // The thigh folded under the haunch.
  drawCommands(g, "BM105,27 M103,25 M103,22 M105,19 M108,17 M111,17 M113,18;");
  // Chest and the near front leg, straight down to its paw, then the belly.
  drawCommands(g,
               "BM90,9 M88,11 M87,14 M87,17 M88,20 M88,28 M86,28 M84,29 M91,29 M91,20 M92,18 "
               "M96,20 M100,21 M104,22;");
  // The far front leg behind it.
  drawCommands(g, "BM94,19 M94,29 M91,29;");
  // The tail raised in a curl behind.
  drawCommands(g,
               "BM115,21 M118,19 M121,16 M122,13 M122,10 M121,8 M119,7 M119,9 M120,11 M119,14 "
               "M117,17 M114,19;");
}

}  // namespace jk

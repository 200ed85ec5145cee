#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// A perching bird with a huge curved bill, facing left, on a branch.
void drawLoribird(Screen& screen) {
  auto& g = screen.graphics();
  // The bill, curving down to its tip.
  drawCommands(g,
               "BM90,5 M80,4 M68,4 M59,6 M53,9 M49,12 M48,14 M51,14 M57,13 M66,12 M76,12 M86,13 "
               "M91,14;");
  // Where the two halves of the bill meet, and the band across its base.
  drawCommands(g, "BM90,10 M78,9 M64,9 M54,11 M49,13 BM84,4 M83,13;");
  // Head, back, long tail and round belly.
  drawCommands(g,
               "BM90,5 M93,3 M99,3 M104,5 M108,7 M114,10 M120,15 M124,21 M125,27 M127,31 M130,34 "
               "M120,34 M117,31 M108,30 M99,27 M93,22 M90,17 M91,14;");
  g.drawCircle(97, 7, 2);
  // The pale throat patch.
  drawCommands(g, "BM91,14 M95,17 M100,16 M103,12 M102,9;");
  // Folded wing.
  drawCommands(g, "BM107,10 M114,14 M119,20 M121,28 M114,28 M109,23 M106,16 M107,10;");
  // Branch, and the toes gripping it.
  drawCommands(g,
               "BM58,30 M90,29 M137,28 M137,31 M90,32 M58,33 M58,30 BM102,28 M101,30 BM98,30 "
               "M105,30 BM108,29 M108,31;");
}

}  // namespace jk

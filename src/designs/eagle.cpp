#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// An eagle in flight, seen from the front, wings raised high and talons out.
void drawEagle(Screen& screen) {
  auto& g = screen.graphics();
  // Left wing, raised, with the spread primaries at its tip.
  drawCommands(g,
               "BM95,15 M91,13 M86,10 M82,6 M79,3 M76,1 M73,1 M76,3 M71,4 M76,5 M70,7 M76,8 M70,10 "
               "M76,11 M71,13 M77,14 M80,16 M82,15 M84,17 M86,16 M88,18 M90,17 M92,19 M95,20;");
  // Right wing.
  drawCommands(g,
               "BM105,15 M109,13 M114,10 M118,6 M121,3 M124,1 M127,1 M124,3 M129,4 M124,5 M130,7 "
               "M124,8 M130,10 M124,11 M129,13 M123,14 M120,16 M118,15 M116,17 M114,16 M112,18 "
               "M110,17 M108,19 M105,20;");
  // Rows of feathers on the wings.
  drawCommands(g, "BM94,17 M89,14 M84,11 M80,7;");
  drawCommands(g, "BM106,17 M111,14 M116,11 M120,7;");
  drawCommands(g, "BM94,18 M88,16 M82,13 M77,9;");
  drawCommands(g, "BM106,18 M112,16 M118,13 M123,9;");
  // Head turned to the left, above the wings.
  drawCommands(
      g, "BM97,12 M96,8 M97,4 M99,2 M102,2 M104,4 M105,7 M103,12 BM96,10 M98,11 M102,11 M104,10;");
  // Hooked beak.
  drawCommands(g, "BM96,4 M92,3 M89,5 M88,8 M90,7 M92,6 M96,7;");
  // Eye.
  drawCommands(g, "BM99,4 R1;");
  // Body and fanned tail.
  drawCommands(g,
               "BM97,12 M95,15 M94,20 M95,24 M97,26 M95,28 M93,31 M96,33 M100,34 M104,33 M107,31 "
               "M105,28 M103,26 M105,24 M106,20 M105,15 M103,12;");
  // Feathers of the tail.
  drawCommands(g, "BM98,28 M97,32 BM100,28 M100,33 BM102,28 M103,32;");
  // Legs with talons outstretched.
  drawCommands(g, "BM95,24 M91,26 M89,28 M87,29 BM89,28 M88,30 BM90,27 M91,29;");
  drawCommands(g, "BM105,24 M109,26 M111,28 M113,29 BM111,28 M112,30 BM110,27 M109,29;");
}

}  // namespace jk

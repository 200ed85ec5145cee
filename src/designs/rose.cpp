#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

void drawRose(Screen& screen) {
  auto& g = screen.graphics();
  // The bud at the heart of the bloom, with the curl of its inner petal.
  drawCommands(g,
               "BM92,1 M86,2 M83,4 M85,6 M92,7 M99,6 M101,4 M98,2 M92,1 BM93,3 M89,4 M92,5 "
               "M96,4;");
  // The outer petals wrapping round it from both sides, their rims curling back at the top.
  drawCommands(g, "BM83,4 M76,1 M70,2 M68,5 M69,10 M73,14 M81,17 M88,18 M96,18;");
  drawCommands(g, "BM101,4 M108,1 M114,2 M116,5 M115,10 M111,14 M103,17 M96,18 M88,18;");
  // The front petal's wavy rim, and the fold below it.
  drawCommands(g,
               "BM69,7 M77,10 M84,10 M92,8 M100,10 M107,10 M115,7 BM75,12 M82,14 M92,15 "
               "M102,14 M109,12;");
  // The green cup under the bloom.
  drawCommands(g, "BM84,17 M83,20 M90,18 M92,21 M94,18 M101,20 M100,17;");
  // The stem, with a thorn on each side.
  drawCommands(g,
               "BM91,19 M90,27 M88,34 M88,40 BM93,19 M92,27 M90,34 M90,40 BM90,27 M86,26 "
               "BM92,33 M95,31;");
  // A leaf on each side, each with its middle vein.
  drawCommands(g, "BM89,32 M80,28 M68,25 M55,24 M44,26 M53,30 M66,32 M80,32 M89,32;");
  drawCommands(g, "BM89,32 M72,29 M56,27 M48,26;");
  drawCommands(g,
               "BM92,25 M102,21 M116,18 M130,18 M141,20 M132,24 M118,26 M104,26 M92,25 "
               "BM92,25 M110,22 M126,20 M137,20;");
}

}  // namespace jk

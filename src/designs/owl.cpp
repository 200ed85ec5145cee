#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

void drawOwl(Screen& screen) {
  auto& g = screen.graphics();
  // Head and body in one outline, with the two ear tufts.
  drawCommands(g,
               "BM88,1 M94,4 M104,3 M114,4 M120,1 M119,6 M121,10 M124,16 M125,22 M122,27 "
               "M116,29 M92,29 M86,27 M83,22 M84,16 M87,10 M89,6 M88,1;");
  // The facial disc round both eyes, meeting in a point below the beak.
  drawCommands(g,
               "BM104,6 M99,5 M93,5 M90,8 M90,12 M93,14 M99,14 M104,16 M109,14 M115,14 "
               "M118,12 M118,8 M115,5 M109,5 M104,6;");
  // Big round eyes with their pupils.
  g.drawCircle(97, 9, 4);
  g.drawCircle(111, 9, 4);
  g.drawCircle(97, 9, 2);
  g.drawCircle(111, 9, 2);
  // The hooked beak.
  drawCommands(g, "BM102,11 M106,11 M104,15 M102,11;");
  // Folded wings down both sides.
  drawCommands(g, "BM87,14 M85,19 M85,24 M88,28 M91,25 M92,19 M87,14;");
  drawCommands(g, "BM121,14 M123,19 M123,24 M120,28 M117,25 M116,19 M121,14;");
  // The speckled breast between the wings.
  drawCommands(g, "BM97,17 M111,17 M114,20 M114,25 M111,28 M97,28 M94,25 M94,20 M97,17;");
  g.fillRegionWithTile(104, 22, checkerTile, 1);
  // Talons gripping the branch.
  drawCommands(g, "BM97,29 M96,32 BM99,29 M99,32 BM101,29 M102,32;");
  drawCommands(g, "BM107,29 M106,32 BM109,29 M109,32 BM111,29 M112,32;");
  // The branch, with a twig and leaves at each end.
  drawCommands(g,
               "BM62,31 M85,30 M110,31 M135,30 M147,29 M147,32 M135,33 M110,34 M85,33 M62,34 "
               "M62,31;");
  drawCommands(g, "BM132,30 M138,25 M141,22;");
  drawCommands(g, "BM138,25 M140,21 M144,18 M146,21 M143,24 M138,25;");
  drawCommands(g, "BM141,22 M145,26 M147,27;");
  drawCommands(g, "BM74,30 M70,25 M67,22;");
  drawCommands(g, "BM70,25 M67,22 M63,20 M63,23 M66,25 M70,25;");
  drawCommands(g, "BM70,25 M71,20 M72,17 M74,20 M72,24 M70,25;");
}

}  // namespace jk

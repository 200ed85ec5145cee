#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A propeller aeroplane in side view, nose to the right: fuselage with cockpit, tail, low wing,
// wheel and a turning propeller.
void drawAirplane(Screen& screen) {
  auto& g = screen.graphics();
  // Fuselage, from the tail over the cockpit to the engine cowling and back underneath.
  drawCommands(g,
               "BM50,11 M100,12 M106,7 M112,5 M124,5 M131,11 M138,12 M142,13 M142,21 M138,23 "
               "M124,24 M100,24 M58,16 M50,11;");
  // Two cockpit windows, made solid.
  drawCommands(g, "BM104,11 M108,8 M114,7 M114,11 M104,11;");
  drawCommands(g, "BM117,7 M123,7 M127,11 M117,11 M117,7;");
  g.fillRegion(111, 10, 1, 1);
  g.fillRegion(120, 9, 1, 1);
  // Propeller spinner, made solid, and the two blades.
  drawCommands(g, "BM142,14 M146,15 M148,17 M146,19 M142,20;");
  g.fillRegion(144, 17, 1, 1);
  g.drawLine(149, 1, 148, 15);
  g.drawLine(148, 19, 147, 33);
  // Tail fin, shaded.
  drawCommands(g, "BM51,11 M46,1 M54,1 M68,12 M51,11;");
  g.fillRegionWithTile(54, 7, checkerTile, 1);
  // Tail plane on the near side.
  drawCommands(g, "BM58,16 M50,20 M60,20 M72,17;");
  // Near wing, reaching out towards the viewer, shaded.
  drawCommands(g, "BM98,22 M122,22 M106,32 M84,32 M98,22;");
  g.fillRegionWithTile(102, 27, checkerTile, 1);
  // Landing gear: strut and wheel, the wheel made solid.
  drawCommands(
      g,
      "BM130,24 M131,27 BM128,27 M134,27 M137,29 M137,30 M134,32 M128,32 M125,30 M125,29 M128,27;");
  g.fillRegion(131, 29, 1, 1);
  // Seam between the engine cowling and the cabin.
  drawCommands(g, "BM131,11 M131,24;");
}

}  // namespace jk

#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// A space shuttle in side view, nose to the right: fuselage, tail fin, engines and delta wing.
void drawShuttle(Screen& screen) {
  auto& g = screen.graphics();
  // Fuselage: long flat back, raised crew cabin, drooping nose.
  drawCommands(g,
               "BM62,15 M134,15 M140,13 M148,12 M156,12 M163,14 M169,16 M174,18 M177,20 M176,22 "
               "M172,23 M62,23 M62,15;");
  // Tail fin, swept back, with the line of its rudder.
  drawCommands(g, "BM64,15 M52,1 M63,1 M92,15 BM57,4 M66,14;");
  // Engine pods bulging over the tail.
  drawCommands(g, "BM62,15 M64,12 M84,12 M90,15;");
  // Three engine bells at the tail, flaring out behind.
  drawCommands(g, "BM62,15 M56,15 M50,13 M45,11 M45,17 M50,17 M56,17 M62,17;");
  drawCommands(g, "BM62,19 M56,19 M50,19 M45,19 M45,25 M50,23 M56,21 M62,21;");
  // Near wing, seen from below, with its elevon.
  drawCommands(g, "BM160,23 M130,25 M96,29 M80,31 M66,31 M64,23 BM68,29 M92,29;");
  // Payload bay doors along the back.
  drawCommands(g, "BM68,17 M132,17 BM86,15 D2 BM104,15 D2 BM122,15 D2;");
  // Cockpit windows.
  drawCommands(g,
               "BM152,14 M156,14 M157,16 M153,16 M152,14 BM159,14 M162,15 M164,17 M160,17 "
               "M159,14;");
  // Edge of the dark heat tiles from the nose back along the side.
  drawCommands(g, "BM176,19 M172,20 M166,20 M154,21 M142,21;");
}

}  // namespace jk

#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

void drawSnowman(Screen& screen) {
  auto& g = screen.graphics();
  // Body and head, then the top of a thinner ring inside the head is wiped so the head's crown
  // stays a single clean line under the hat.
  g.drawCircle(110, 25, 14);
  g.drawCircle(110, 14, 9);
  g.drawArc(110, 14, 8, 0, 0.985, 2.156);
  // Coal eyes and a smile.
  g.drawCircle(106, 13, 2);
  g.drawCircle(114, 13, 2);
  drawCommands(g, "BM107,16 R6;");
  // Top hat with its brim, made solid.
  drawCommands(g, "BM102,10 R16 U1 L3 U4 L10 D4 L3 D1;");
  g.fillRegion(110, 7, 1, 1);
  // Four buttons down the front.
  g.drawCircle(110, 20, 2);
  g.drawCircle(110, 23, 2);
  g.drawCircle(110, 26, 2);
  g.drawCircle(110, 29, 2);
  // Stick arm holding an upright rake, tines at the top; the other arm hangs free.
  drawCommands(g,
               "BM123,23 M127,19 BM127,33 U25 BM122,8 R8 BM122,8 U2 BM124,8 U2 BM126,8 U2 "
               "BM128,8 U2 BM130,8 U2;");
  drawCommands(g, "BM97,23 M92,18 BM94,20 M93,16;");
  // Feet.
  drawCommands(g, "BM100,31 M98,33 R8 M106,31;");
  drawCommands(g, "BM114,31 M114,33 R8 M120,31;");
}

}  // namespace jk

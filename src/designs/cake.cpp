#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

namespace {

// One candle: its two sides and its top as a chain, and the flame above it.
void drawCandle(GraphicsScreen& g, int x, const char* flame) {
  g.drawLine(x, 9, x, 4);
  g.drawLineTo(x + 1, 4);
  g.drawLineTo(x + 1, 9);
  drawCommands(g, flame);
}

}  // namespace

// A round layer cake seen a little from above: icing running down over a layer, a band of
// filling, a second layer, and nine lit candles standing on top.
void drawCake(Screen& screen) {
  auto& g = screen.graphics();
  // Back edge of the top, the icing's edge with its drips, the filling's two edges, and the
  // sides with the foot.
  drawCommands(g,
               "BM82,9 M83,8 M85,8 M88,8 M93,7 M100,7 M110,7 M120,7 M127,7 M132,8 M135,8 M137,8 "
               "M138,9;");
  drawCommands(g,
               "BM82,9 M83,10 M84,12 M85,13 M86,13 M87,12 M88,11 M91,11 M92,13 M93,14 M94,14 "
               "M95,13 M96,12 M99,12 M100,14 M101,15 M102,15 M103,14 M104,12 M107,12 M108,14 "
               "M109,15 M110,15 M111,14 M112,12 M115,12 M116,14 M117,15 M118,15 M119,14 M120,12 "
               "M123,12 M124,14 M125,15 M126,15 M127,14 M128,11 M131,11 M132,13 M133,14 M134,14 "
               "M135,13 M136,10 M138,9;");
  drawCommands(g,
               "BM82,14 M83,15 M85,15 M88,16 M93,16 M100,17 M110,17 M120,17 M127,16 M132,16 "
               "M135,15 M137,15 M138,14;");
  drawCommands(g,
               "BM82,16 M83,17 M85,17 M88,18 M93,18 M100,19 M110,19 M120,19 M127,18 M132,18 "
               "M135,17 M137,17 M138,16;");
  drawCommands(g,
               "BM82,9 M82,20 M83,21 M85,21 M88,22 M93,22 M100,23 M110,23 M120,23 M127,22 "
               "M132,22 M135,21 M137,21 M138,20 M138,9;");
  g.fillRegionWithTile(106, 15, diagonalTile, 1);
  g.fillRegionWithTile(110, 18, checkerTile, 1);
  g.fillRegionWithTile(110, 21, diagonalTile, 1);
  // Nine candles in a row across the top, each with a small flame.
  drawCandle(g, 85, "BM86,0 D1 L1 D1;");
  drawCandle(g, 91, "BM92,0 D1 L1 D1;");
  drawCandle(g, 97, "BM98,0 D1 L1 D1;");
  drawCandle(g, 103, "BM104,0 D1 L1 D1;");
  drawCandle(g, 109, "BM110,0 D1 L1 D1;");
  drawCandle(g, 115, "BM116,0 D1 L1 D1;");
  drawCandle(g, 121, "BM122,0 D1 L1 D1;");
  drawCandle(g, 127, "BM128,0 D1 L1 D1;");
  drawCandle(g, 133, "BM134,0 D1 L1 D1;");
}

}  // namespace jk

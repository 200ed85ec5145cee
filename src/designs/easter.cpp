#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

namespace {

// The woven basket: its rim, its bowl and the arched handle over the eggs.
void drawBasket(GraphicsScreen& g) {
  drawCommands(g, "BM44,17 R62 D3 L62 U3;");
  drawCommands(g, "BM46,20 M51,28 M55,30 M95,30 M99,28 M104,20;");
  drawCommands(g, "BM47,17 M48,11 M53,6 M62,4 M88,4 M97,6 M102,11 M103,17;");
  drawCommands(g, "BM51,17 M52,12 M56,8 M64,7 M86,7 M94,8 M98,12 M99,17;");
  g.fillRegion(75, 18, 1, 1);
  g.fillRegionWithTile(75, 25, checkerTile, 1);
  g.fillRegionWithTile(75, 5, checkerTile, 1);
}

// Four decorated eggs standing in the basket, their lower halves hidden by the rim.
void drawEggs(GraphicsScreen& g) {
  drawCommands(g, "BM55,17 M55,13 M57,11 M61,11 M63,13 M63,17;");
  drawCommands(g, "BM66,17 M66,12 M68,9 M72,9 M74,12 M74,17;");
  drawCommands(g, "BM77,17 M77,12 M79,9 M83,9 M85,12 M85,17;");
  drawCommands(g, "BM88,17 M88,13 M90,11 M94,11 M96,13 M96,17;");
  g.fillRegionWithTile(59, 15, checkerTile, 1);
  g.fillRegionWithTile(70, 14, crossTile, 1);
  g.fillRegion(81, 14, 1, 1);
  g.fillRegionWithTile(92, 15, checkerTile, 1);
}

// The rabbit sitting beside the basket, facing it, with long ears and a round tail.
void drawRabbit(GraphicsScreen& g) {
  drawCommands(g,
               "BM119,17 M120,14 M124,11 M129,10 M130,7 M133,4 M136,4 M136,7 M134,11 M138,11 "
               "M140,7 M143,5 M146,5 M145,8 M142,12 M146,15 M156,15 M166,17 M172,20 M175,25 "
               "M173,29 M168,30 M128,30 M124,29 M123,27 M127,26 M125,23 M121,20 M119,17;");
  drawCommands(g, "BM132,9 M134,6 M134,8 M132,9;");
  drawCommands(g, "BM140,10 M143,7 M142,9 M140,10;");
  drawCommands(g, "BM125,14 R1 BM119,17 M115,16 BM119,18 M115,19 BM150,30 M148,26 M152,22;");
  g.drawCircle(176, 24, 3);
  g.fillRegion(178, 24, 1, 1);
}

}  // namespace

void drawEaster(Screen& screen) {
  auto& g = screen.graphics();
  drawBasket(g);
  drawEggs(g);
  drawRabbit(g);
}

}  // namespace jk

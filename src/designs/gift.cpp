#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A long gift box seen from above one corner, a ribbon running round it and a bow on top.
void drawGift(Screen& screen) {
  auto& g = screen.graphics();
  // The box's silhouette: front, right end and the back edge of the lid.
  drawCommands(g, "BM62,30 R96 M178,24 U16 L96 M62,14 D16;");
  // The lid's front edge and the front corner, both broken where the ribbon crosses them.
  drawCommands(g, "BM62,14 R42 BM114,14 R44 M178,8 BM158,14 D6 BM158,24 D6;");
  // The ribbon: one band down the front and back across the lid, one round the front and end.
  drawCommands(g, "BM104,30 U6 BM104,20 U6 M124,8 BM114,30 U6 BM114,20 U6 M134,8;");
  drawCommands(g, "BM62,20 R42 BM114,20 R44 M178,14 BM62,24 R42 BM114,24 R44 M178,18;");
  // The bow: two loops about a knot at the back of the lid.
  drawCommands(g, "BM127,7 M121,3 M114,2 M110,3 M110,5 M114,7 M127,8 M127,7;");
  drawCommands(g, "BM131,7 M137,3 M144,2 M148,3 M148,5 M144,7 M131,8 M131,7;");
  drawCommands(
      g, "BM127,6 R4 D3 L4 U3 BM128,9 M123,13 M126,13 M129,10 BM130,9 M135,13 M138,13 M131,9;");
  g.fillRegionWithTile(109, 22, checkerTile, 1);
  g.fillRegionWithTile(115, 4, checkerTile, 1);
  g.fillRegionWithTile(143, 4, checkerTile, 1);
}

}  // namespace jk

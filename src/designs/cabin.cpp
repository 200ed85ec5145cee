#include "designs/designs.h"
#include "platform/draw_commands.h"
#include "platform/fill_tiles.h"

namespace jk {

// A log cabin seen from its gable corner, with a chimney, a door and a window, and a fir tree
// beside it.
void drawCabin(Screen& screen) {
  auto& g = screen.graphics();
  // The fir, standing back behind the cabin: three tiers over a short trunk, and the lines
  // that close each tier. It keeps above row 24, where the month page writes its first
  // weekday heading.
  drawCommands(g,
               "BM52,2 M57,8 M55,8 M60,15 M57,15 M62,22 M54,22 M54,25 M50,25 M50,22 M42,22 "
               "M47,15 M44,15 M49,8 M47,8 M52,2;");
  drawCommands(g, "BM49,8 R6 BM47,15 R10 BM50,22 R4;");
  // The gable end: its triangle over the end wall.
  drawCommands(g, "BM67,19 M78,7 M89,19 L22 BM68,19 D12 R20 U12;");
  // The long roof and the side wall under it.
  drawCommands(g, "BM78,7 R30 M119,19 L30;");
  drawCommands(g, "BM88,31 R29 U12;");
  // The chimney standing on the ridge.
  drawCommands(g, "BM100,7 U5 R5 D5;");
  // The door in the gable wall and the window of four panes in the side wall.
  drawCommands(g, "BM73,31 U8 R10 D8;");
  drawCommands(g, "BM97,22 R12 D6 L12 U6 BM103,22 D6 BM97,25 R12;");
  g.drawCircle(80, 27, 2);
  g.fillRegion(102, 4, 1, 1);
  g.fillRegionWithTile(52, 6, checkerTile, 1);
  g.fillRegionWithTile(52, 12, checkerTile, 1);
  g.fillRegionWithTile(52, 19, checkerTile, 1);
  g.fillRegionWithTile(78, 15, checkerTile, 1);
  g.fillRegionWithTile(70, 29, checkerTile, 1);
  g.fillRegionWithTile(92, 29, checkerTile, 1);
  g.fillRegionWithTile(100, 13, diagonalTile, 1);
  // The joints between the logs, drawn over the walls' grain.
  drawCommands(g,
               "BM69,22 R3 BM84,22 R3 BM89,22 R7 BM110,22 R6 BM69,25 R3 BM84,25 R3 "
               "BM89,25 R7 BM110,25 R6 BM69,28 R3 BM84,28 R3 BM89,28 R27;");
}

}  // namespace jk

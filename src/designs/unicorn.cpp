#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

void drawUnicorn(Screen& screen) {
  auto& g = screen.graphics();
  // The head in profile facing left: forehead, long nose, soft muzzle, jaw and throat.
  drawCommands(g,
               "BM80,8 M73,10 M66,14 M61,17 M58,20 M59,23 M63,25 M69,25 M78,23 M85,21 M89,21 "
               "M92,24 M96,28 M98,31;");
  // The back of the head and the neck sweeping down behind it.
  drawCommands(g, "BM95,7 M101,10 M107,15 M113,21 M119,27 M123,31;");
  // The pointed ear.
  drawCommands(g, "BM88,7 M90,3 M93,1 M95,7;");
  // The long spiralled horn on the forehead.
  drawCommands(g, "BM79,9 M62,1 M87,6 BM76,7 M80,5 BM71,5 M74,3 BM67,3 M68,2;");
  // Eye with lashes, nostril and the line of the mouth.
  drawCommands(g,
               "BM80,13 M82,12 M85,12 M86,13 M84,14 M81,14 M80,13 BM80,13 M78,12 BM81,12 "
               "M80,11;");
  drawCommands(g, "BM62,18 M64,19 BM59,23 M64,23;");
  // The flowing mane falling along the neck in curls.
  drawCommands(g, "BM95,5 M103,4 M109,6 M111,10 M117,12 M121,16 M122,20 M128,22 M132,26 M133,31;");
  drawCommands(g, "BM103,4 M110,3 M116,5 M118,9 M124,11 M128,15 M129,19 M135,21 M139,25 M140,31;");
  drawCommands(g, "BM116,5 M121,4 M126,6 M128,10 M133,12 M137,16 M138,20 M143,23 M145,28;");
  // A leafy branch rising in front of the muzzle.
  drawCommands(g, "BM50,31 M50,25 M51,19 M53,13 M56,8;");
  drawCommands(g,
               "BM50,28 M48,26 M46,23 M48,24 M50,28 BM51,21 M49,18 M47,15 M49,16 M51,21 "
               "BM53,13 M52,10 M51,6 M53,8 M53,13;");
  drawCommands(g, "BM52,16 M55,14 M58,13 M56,16 M52,16 BM56,8 M58,5 M61,4 M60,7 M56,8;");
}

}  // namespace jk

/*
 * Draws one flower in outline only, with nothing filled: six closed bracts with veins, four
 * stepped shapes between them and a ring of eight small circles. In the command strings BM moves
 * the pen without drawing and M draws to an absolute point, so each outline ends on the point it
 * began with. The figure is laid out around (106,17).
 */
#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

// A poinsettia blossom: a star of pointed bracts around a cluster of small flowers.
void drawPoinsetta(Screen& screen) {
  auto& g = screen.graphics();
  // Large bracts, each with its middle vein.
  drawCommands(g,
               "BM106,13 M99,12 M97,10 M97,7 M98,6 M100,5 M102,3 M106,1 M110,3 M112,5 M114,6 "
               "M115,7 M115,10 M113,12 M106,13 BM106,10 M106,3;");
  // Turned half round (106,17), this left bract becomes the lower right one: a point (x,y) goes to
  // (212-x,34-y), so the tip (74,9) matches (138,25). A change to one needs the same change in the
  // other to keep the balance.
  drawCommands(g,
               "BM97,15 M91,17 M85,17 M83,16 M81,16 M79,15 M78,13 M76,12 M75,11 M74,9 M84,9 M88,8 "
               "M90,9 M96,9 M98,10 M99,12 M97,15 BM93,14 M79,10;");
  drawCommands(g,
               "BM97,19 M99,22 M98,24 M96,25 M90,25 M88,26 M84,25 M74,25 M75,23 M76,22 M78,21 "
               "M79,19 M81,18 M83,18 M85,17 M91,17 M97,19 BM93,20 M79,24;");
  // Neighbouring bracts meet on shared corners: (99,22) is also in the lower left outline and
  // (113,22) in the lower right one, so moving either point here alone parts them.
  drawCommands(g,
               "BM106,21 M113,22 M115,24 M115,27 M114,28 M112,29 M110,31 M106,33 M102,31 M100,29 "
               "M98,28 M97,27 M97,24 M99,22 M106,21 BM106,24 M106,31;");
  drawCommands(g,
               "BM115,19 M121,17 M127,17 M129,18 M131,18 M133,19 M134,21 M136,22 M137,23 M138,25 "
               "M128,25 M124,26 M122,25 M116,25 M114,24 M113,22 M115,19 BM119,20 M133,24;");
  drawCommands(g,
               "BM115,15 M113,12 M114,10 M116,9 M122,9 M124,8 M128,9 M138,9 M137,11 M136,12 "
               "M134,13 M133,15 M131,16 M129,16 M127,17 M121,17 M115,15 BM119,14 M133,10;");
  // Tips of the bracts behind, showing between the front ones.
  drawCommands(g,
               "BM111,13 M109,13 M109,10 M110,9 M111,9 M111,8 M113,8 M113,7 M115,7 M115,6 M118,6 "
               "M118,5 M121,5 M121,4 M124,4 M124,8 M123,8 M123,10 M122,10 M122,11 M121,11 M120,12 "
               "M119,12 M119,13 M115,13 M115,14 M113,14 M111,13;");
  drawCommands(g,
               "BM101,13 M99,14 M97,14 M97,13 M93,13 M93,12 M92,12 M91,11 M90,11 M90,10 M89,10 "
               "M89,8 M88,8 M88,4 M91,4 M91,5 M94,5 M94,6 M97,6 M97,7 M99,7 M99,8 M101,8 M101,9 "
               "M102,9 M103,10 M103,13 M101,13;");
  drawCommands(g,
               "BM101,21 M103,21 M103,24 M102,25 M101,25 M101,26 M99,26 M99,27 M97,27 M97,28 "
               "M94,28 M94,29 M91,29 M91,30 M87,30 M88,30 M88,26 M89,26 M89,24 M90,24 M90,23 "
               "M91,23 M92,22 M93,22 M93,21 M97,21 M97,20 M99,20 M101,21;");
  drawCommands(g,
               "BM111,21 M113,20 M115,20 M115,21 M119,21 M119,22 M120,22 M121,23 M122,23 M122,24 "
               "M123,24 M123,26 M124,26 M124,30 M121,30 M121,29 M118,29 M118,28 M115,28 M115,27 "
               "M113,27 M113,26 M111,26 M111,25 M110,25 M109,24 M109,21 M111,21;");
  // The small flowers in the middle.
  g.drawCircle(112, 16, 1);
  // The circles pair up too: (108,15) lies opposite (104,19).
  g.drawCircle(108, 15, 1);
  g.drawCircle(104, 15, 1);
  g.drawCircle(100, 16, 1);
  g.drawCircle(100, 18, 1);
  g.drawCircle(104, 19, 1);
  g.drawCircle(108, 19, 1);
  g.drawCircle(112, 18, 1);
}

}  // namespace jk

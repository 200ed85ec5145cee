#include "designs/designs.h"
#include "platform/draw_commands.h"

namespace jk {

namespace {

// The key columns of the keyboard: x where each meets the back edge (y 27) and the front key
// row's lower edge (y 33); the keyboard widens towards the viewer.
struct KeyColumn {
  int back;
  int front;
};
constexpr KeyColumn KeyColumns[] = {{78, 73},   {84, 79},   {90, 86},   {95, 93},   {101, 100},
                                    {107, 106}, {113, 113}, {119, 120}, {125, 126}, {131, 133},
                                    {136, 140}, {142, 147}, {148, 153}};

// A floppy drive: its bay, the slot for the disk and the latch across it.
void drawDrive(GraphicsScreen& g, int left, int right) {
  g.drawLine(left, 18, right, 18);
  g.drawLineTo(right, 23);
  g.drawLineTo(left, 23);
  g.drawLineTo(left, 18);
  g.drawLine(left + 3, 20, right - 3, 20);
  g.drawLine(left + 10, 19, left + 10, 21);
}

}  // namespace

// A desktop computer: the monitor standing on the system unit with its two disk drives, and the
// keyboard in front.
void drawComputer(Screen& screen) {
  auto& g = screen.graphics();
  // The monitor's case and the screen inside it, with a few lines of text on the screen.
  drawCommands(g, "BM92,1 R42 M136,3 D9 M134,14 L42 M90,12 U9 M92,1;");
  drawCommands(g, "BM95,3 R36 M132,4 D7 M131,12 L36 M94,11 U7 M95,3;");
  g.drawLine(98, 5, 112, 5);
  g.drawLine(98, 7, 122, 7);
  g.drawLine(98, 9, 106, 9);
  // Its foot on top of the system unit.
  g.drawLine(106, 14, 104, 16);
  g.drawLine(120, 14, 122, 16);
  // The system unit with its lamps and the two drives.
  drawCommands(g, "BM70,16 R86 D9 L86 U9;");
  g.drawCircle(76, 21, 1);
  g.drawCircle(82, 21, 1);
  drawDrive(g, 100, 124);
  drawDrive(g, 128, 152);
  // The keyboard: its outline, three rows of keys and the space bar in front.
  drawCommands(g, "BM72,27 R82 M162,35 L98 M72,27;");
  g.drawLine(70, 29, 156, 29);
  g.drawLine(68, 31, 158, 31);
  g.drawLine(66, 33, 160, 33);
  for (const auto& k : KeyColumns) g.drawLine(k.back, 27, k.front, 33);
  g.drawLine(93, 33, 92, 35);
  g.drawLine(133, 33, 134, 35);
}

}  // namespace jk

/*
 * Draws a framed list of choices and lets the user pick one with a pointer held to column 3.
 */
#include "month/set_up_box.h"

#include "platform/draw_commands.h"
#include "platform/pointer_box.h"

namespace jk {

int runSetUpBox(Platform& platform, const SetUpBox& box) {
  Screen& screen = platform.screen();
  drawCommands(screen.graphics(), box.frame);
  screen.locate(8, 1);
  screen.writeText(box.heading);
  for (std::size_t i = 0; i < box.choices.size(); ++i) {
    screen.locate(SetUpBoxFirstRow + static_cast<int>(i), 4);
    screen.writeText(box.choices[i]);
  }
  // Five choices take rows 10 to 14. An empty list would put the last row above the first, so box
  // needs at least one choice.
  const int lastRow = SetUpBoxFirstRow + static_cast<int>(box.choices.size()) - 1;
  PointerBox pointer;
  pointer.start = {SetUpBoxFirstRow, 3};
  pointer.move = [lastRow](const Key& key, PointerCell cell) {
    return moveInColumn(key, cell, SetUpBoxFirstRow, lastRow);
  };
  // This is a screen row, not an index: the third choice gives 12.
  return runPointerBox(platform, pointer).row;
}

}  // namespace jk

#include "month/page_editor.h"

#include "month/page_rules.h"
#include "platform/draw_commands.h"

namespace jk {

namespace {

// The page's own cursor: a line under the cursor's cell, on the cell's bottom pixel row, which
// the font leaves empty for characters without a descender.
void showCursorMark(GraphicsScreen& graphics, PageCursor at) {
  graphics.setPoint(8 * at.column - 8, 8 * at.row - 1, 0);
  drawCommands(graphics, "R8;");
}

void eraseCursorMark(GraphicsScreen& graphics, PageCursor at) {
  graphics.drawLine(8 * at.column - 8, 8 * at.row - 1, 8 * at.column, 8 * at.row - 1, 0);
}

void waitForEnter(Platform& platform) {
  while (!platform.waitKey().isCharacter(keys::Enter)) {
  }
}

}  // namespace

void editMonthPage(Platform& platform) {
  GraphicsScreen& graphics = platform.graphics();
  PageEditor editor;
  while (!editor.lastKey.isCharacter(keys::Enter)) {
    editor.lastKey = platform.readKey();
    showCursorMark(graphics, editor.cursor);
    platform.pause(0.05);
    eraseCursorMark(graphics, editor.cursor);
    applyPageRules(platform, editor);
  }
  // The page stands clean now, for the screen dump.
  waitForEnter(platform);
  platform.screen().clear();
}

}  // namespace jk

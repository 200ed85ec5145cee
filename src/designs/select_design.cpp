/*
 * Lets the user pick a picture from a two-column list, previewing it as the pointer moves and
 * leaving the last one previewed alone on the screen. The slot number is worked out from the
 * pointer's cell each time it moves.
 */
#include "designs/select_design.h"

#include "designs/design_catalogue.h"
#include "designs/draw_design.h"
#include "platform/draw_commands.h"
#include "platform/pointer_box.h"

namespace jk {

namespace {

// The rows also serve as slot numbers for the left column, so 5 to 22 fixes which slots are
// listed.
constexpr int TopRow = 5;
constexpr int BottomRow = 22;

int slotAt(PointerCell cell) {
  return cell.column == LeftPointerColumn ? cell.row : cell.row + RightColumnOffset;
}

void drawCatalogue(Screen& screen) {
  // Each upright is drawn twice, a pixel apart: x 375 and 374 on the right, 220 and 221 on the
  // left.
  drawCommands(screen.graphics(), "BM220,25 R155 D160 L1 U160 D160 R1 L155 U160 R1 D160;");
  drawCommands(screen.graphics(), "BM420,25 R155 D160 L1 U160 D160 R1 L155 U160 R1 D160;");
  for (int row = TopRow; row <= BottomRow; ++row) {
    screen.locate(row, LeftPointerColumn + 1);
    screen.writeText(designName(row));
    screen.locate(row, RightPointerColumn + 1);
    screen.writeText(designName(row + RightColumnOffset));
  }
}

int otherColumn(int column) {
  return column == LeftPointerColumn ? RightPointerColumn : LeftPointerColumn;
}

// Up and Down run through the slots in order, passing from the foot of one column to the head
// of the other; Left and Right jump between the columns on the same row.
std::optional<PointerCell> moveDesignPointer(const Key& key, PointerCell cell) {
  if (key.isExtended(keys::Up)) {
    if (cell.row == TopRow) return PointerCell{BottomRow, otherColumn(cell.column)};
    return PointerCell{cell.row - 1, cell.column};
  }
  if (key.isExtended(keys::Down)) {
    // From row 22 on the right, Down goes to row 5 on the left, so the slots form a ring.
    if (cell.row == BottomRow) return PointerCell{TopRow, otherColumn(cell.column)};
    return PointerCell{cell.row + 1, cell.column};
  }
  if (key.isExtended(keys::Left) || key.isExtended(keys::Right)) {
    return PointerCell{cell.row, otherColumn(cell.column)};
  }
  return std::nullopt;
}

}  // namespace

void selectDesign(Platform& platform) {
  Screen& screen = platform.screen();
  int designNumber = NoGraphicsSlot;
  screen.clear();
  drawCatalogue(screen);
  PointerBox box;
  box.start = {TopRow, LeftPointerColumn};
  box.move = moveDesignPointer;
  box.moved = [&](PointerCell cell) {
    // Pictures are drawn over what is there, so the old one has to go first.
    clearPreviewArea(screen);
    designNumber = slotAt(cell);
    showPreview(screen, designNumber);
  };
  runPointerBox(platform, box);
  screen.clear();
  drawDesign(screen, designNumber);
}

}  // namespace jk

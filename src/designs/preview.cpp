#include "designs/draw_design.h"
#include "designs/select_design.h"

namespace jk {

void clearPreviewArea(Screen& screen) {
  // Cell by cell, so the text cursor plays no part.
  for (int row = 1; row <= 6; ++row) {
    for (int column = 5; column <= 26; ++column) screen.putCell(row, column, ' ');
  }
}

void showPreview(Screen& screen, int slot) {
  drawDesign(screen, slot);
}

}  // namespace jk

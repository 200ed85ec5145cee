#include "designs/draw_design.h"

#include "designs/design_catalogue.h"

namespace jk {

void drawDesign(Screen& screen, int slot) {
  if (slot < FirstDesignSlot || slot > LastDesignSlot) return;
  if (const auto draw = designAt(slot).draw) draw(screen);
}

}  // namespace jk

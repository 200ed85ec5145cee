/*
 * Runs a slot's drawing, then captions the screen with its name.
 */
#include "designs/draw_design.h"

#include <string>

#include "designs/design_catalogue.h"

namespace jk {

void drawDesign(Screen& screen, int slot) {
  // designAt indexes the array unchecked, so the range is tested first.
  if (slot < FirstDesignSlot || slot > LastDesignSlot) return;
  const Design& design = designAt(slot);
  if (!design.draw) return;
  design.draw(screen);
  screen.setCaption("the picture " + std::string(design.name));
}

}  // namespace jk

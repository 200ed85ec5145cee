#pragma once
#include "platform/screen.h"

namespace jk {

// Draws the picture of a catalogue slot (5..40) at its fixed place in the top-left corner.
// Slot 5 ("NO GRAPHICS") and slots 34..40 ("FUTURE") draw nothing.
void drawDesign(Screen& screen, int slot);

}  // namespace jk

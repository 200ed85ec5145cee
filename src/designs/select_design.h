#pragma once
#include "platform/platform.h"

namespace jk {

// The picture list with a live preview top left. On Enter the screen is cleared and the chosen
// picture drawn alone at its place, ready for the month page around it.
void selectDesign(Platform& platform);

// Blanks text rows 1..6, columns 5..26, which holds every picture.
void clearPreviewArea(Screen& screen);
// Draws the picture of a slot where it will stand on the page.
void showPreview(Screen& screen, int slot);

}  // namespace jk

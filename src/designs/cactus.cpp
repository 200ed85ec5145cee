#include "designs/designs.h"

namespace jk {

void drawCactus(Screen&) {}

}  // namespace jk

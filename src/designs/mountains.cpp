#include "designs/designs.h"

namespace jk {

void drawMountains(Screen&) {}

}  // namespace jk

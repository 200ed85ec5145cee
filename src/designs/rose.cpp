#include "designs/designs.h"

namespace jk {

void drawRose(Screen&) {}

}  // namespace jk

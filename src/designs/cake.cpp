#include "designs/designs.h"

namespace jk {

void drawCake(Screen&) {}

}  // namespace jk

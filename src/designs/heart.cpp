#include "designs/designs.h"

namespace jk {

void drawHeart(Screen&) {}

}  // namespace jk

#include "designs/designs.h"

namespace jk {

void drawBells(Screen&) {}

}  // namespace jk

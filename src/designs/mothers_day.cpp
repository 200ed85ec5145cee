#include "designs/designs.h"

namespace jk {

void drawMothersDay(Screen&) {}

}  // namespace jk

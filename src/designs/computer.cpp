#include "designs/designs.h"

namespace jk {

void drawComputer(Screen&) {}

}  // namespace jk

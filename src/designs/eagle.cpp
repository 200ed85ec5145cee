#include "designs/designs.h"

namespace jk {

void drawEagle(Screen&) {}

}  // namespace jk

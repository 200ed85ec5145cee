#include "designs/designs.h"

namespace jk {

void drawShuttle(Screen&) {}

}  // namespace jk

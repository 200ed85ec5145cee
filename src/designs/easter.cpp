#include "designs/designs.h"

namespace jk {

void drawEaster(Screen&) {}

}  // namespace jk

#include "designs/designs.h"

namespace jk {

void drawCabin(Screen&) {}

}  // namespace jk

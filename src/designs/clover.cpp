#include "designs/designs.h"

namespace jk {

void drawClover(Screen&) {}

}  // namespace jk

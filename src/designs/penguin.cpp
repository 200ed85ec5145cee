#include "designs/designs.h"

namespace jk {

void drawPenguin(Screen&) {}

}  // namespace jk

#include "designs/designs.h"

namespace jk {

void drawDredl(Screen&) {}

}  // namespace jk

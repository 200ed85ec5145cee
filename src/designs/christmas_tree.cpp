#include "designs/designs.h"

namespace jk {

void drawChristmasTree(Screen&) {}

}  // namespace jk

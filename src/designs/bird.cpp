#include "designs/designs.h"

namespace jk {

void drawBird(Screen&) {}

}  // namespace jk

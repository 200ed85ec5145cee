#include "designs/designs.h"

namespace jk {

void drawSnowman(Screen&) {}

}  // namespace jk

#include "designs/designs.h"

namespace jk {

void drawJackOlantern(Screen&) {}

}  // namespace jk

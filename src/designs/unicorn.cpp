#include "designs/designs.h"

namespace jk {

void drawUnicorn(Screen&) {}

}  // namespace jk

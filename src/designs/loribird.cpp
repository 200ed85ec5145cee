#include "designs/designs.h"

namespace jk {

void drawLoribird(Screen&) {}

}  // namespace jk

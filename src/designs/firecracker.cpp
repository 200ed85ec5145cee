#include "designs/designs.h"

namespace jk {

void drawFirecracker(Screen&) {}

}  // namespace jk

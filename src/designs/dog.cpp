#include "designs/designs.h"

namespace jk {

void drawDog(Screen&) {}

}  // namespace jk

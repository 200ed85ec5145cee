#include "designs/designs.h"

namespace jk {

void drawOwl(Screen&) {}

}  // namespace jk

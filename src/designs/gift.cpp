#include "designs/designs.h"

namespace jk {

void drawGift(Screen&) {}

}  // namespace jk

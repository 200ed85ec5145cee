#include "designs/designs.h"

namespace jk {

void drawBalloon(Screen&) {}

}  // namespace jk

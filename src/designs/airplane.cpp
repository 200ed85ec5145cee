#include "designs/designs.h"

namespace jk {

void drawAirplane(Screen&) {}

}  // namespace jk

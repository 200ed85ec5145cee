#include "designs/designs.h"

namespace jk {

void drawPoinsetta(Screen&) {}

}  // namespace jk

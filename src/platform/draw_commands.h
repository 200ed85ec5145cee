#pragma once
#include <string_view>

#include "platform/graphics_screen.h"

namespace jk {

// Runs a draw-command string in colour 1 from the pen: U, D, L, R with a length, M with an
// absolute point or (when x carries a sign) an offset, and the prefix B for a move that draws
// nothing. Commands are separated by blanks or ";".
void drawCommands(GraphicsScreen& screen, std::string_view commands);

}  // namespace jk

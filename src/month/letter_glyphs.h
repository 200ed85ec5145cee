#pragma once
#include <string_view>

namespace jk {

// The large-letter font of the month titles: the draw-command string of a capital letter, drawn
// from a pen at the letter's lower-left corner. Q, X and Z have none (empty result).
std::string_view letterGlyph(char letter);

}  // namespace jk

#pragma once
#include <string>

#include "platform/frame.h"

namespace jk {

// The screen as a screen reader reads it: the caption of its drawn pictures (the month page's
// "MARCH 1987, the picture ROSE") on a line of its own when there is one, then its 25 rows of text,
// one line each, trailing blanks cut, as UTF-8. On a graphics screen a cell shows the character
// whose glyph it matches exactly (prompts, day numbers, typed notes, list rows), and any other cell
// a blank. Numbers written with the letter O for a zero ("1O") read as numbers ("10").
std::string screenText(const Frame& frame);

}  // namespace jk

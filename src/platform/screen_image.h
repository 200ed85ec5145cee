#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace jk {

// The screen as the eye sees it: 640 x 200 pixels, 1 for lit. In the text mode the characters
// are drawn with the program's font.
using ScreenPixels = std::array<std::uint8_t, GraphicsScreen::Width * GraphicsScreen::Height>;
ScreenPixels renderScreen(const Screen& screen);
// The same into `pixels`, for a caller that keeps them off the stack.
void renderScreen(const Screen& screen, ScreenPixels& pixels);
// The text mode's cursor as a display shows it: the two bottom pixel rows of its cell lit.
void markTextCursor(ScreenPixels& pixels, int row, int column);

// The character a cell shows: in the text mode the stored one; in the graphics mode the one
// whose glyph matches the cell's 64 pixels exactly (a blank for an empty cell), or nothing.
std::optional<std::uint8_t> cellCharacter(const Screen& screen, int row, int column);

// The 25 rows of 80 characters as UTF-8 text, one line each with a line feed; unmatched cells
// show as a light shade.
std::string screenText(const Screen& screen);

}  // namespace jk

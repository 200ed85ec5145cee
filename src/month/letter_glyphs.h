#pragma once
#include <optional>
#include <string_view>

namespace jk {

// The large-letter font of the month titles. Every outline is a draw-command string drawn from a
// pen at the letter's lower-left corner (x0, y0); a plain capital lies within x0..x0 + 20 and
// y0 - 14..y0, and is made solid by filling inside its outline.

// The draw-command string of a plain capital A..Z (empty for any other character).
std::string_view letterGlyph(char letter);

// A point relative to the pen at the letter's lower-left corner.
struct PenOffset {
  int dx = 0;
  int dy = 0;
};

// A large letter: the closed outline of its body with the point inside its strokes (never in a
// hole) from which filling makes it solid, and, for an accented capital, its mark, drawn from the
// same pen and solid as drawn. A mark stands clear of the body: above it, within
// y0 - 15..y0 - 13 over a body lowered to y0 - 11, or, the cedilla, under the foot line within
// y0 + 2..y0 + 4.
struct LargeLetter {
  std::string_view body;
  PenOffset seed;
  std::string_view mark;  // empty for a plain letter
};

// The large letter of a capital: A..Z and Ä Å Ç È É Ê Ö Û Ü; nothing for any other character.
std::optional<LargeLetter> largeLetter(char32_t capital);

}  // namespace jk

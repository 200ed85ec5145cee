/*
 * Turns a screen position into one character: the frame's own character where it has one,
 * otherwise a braille pattern built from the pixels of that cell. narrowCell reduces a character
 * to plain ASCII or to a line shape, and it accepts whatever terminalCell returns, braille
 * included. Nothing here keeps state between calls; the tables are constant.
 */
#include "frontends/terminal/terminal_cells.h"

#include <array>

#include "util/cp437.h"

namespace jk {

namespace {

constexpr char32_t BrailleBlank = 0x2800;
// Dot bits by dot row (0..3) and dot column (0..1), as Unicode numbers the braille dots.
constexpr std::array<std::array<char32_t, 2>, 4> DotBits = {{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};

char32_t shown(std::uint8_t c) {
  if (c == 0 || c == 255) return U' ';  // both show as an empty cell
  return cp437ToUnicode(c);
}

}  // namespace

// Rows and columns count from 1, and a cell is 8 x 8 pixels. Each braille dot stands for a block 4
// pixels wide and 2 high and is set when any pixel in it is lit. In row 2, column 3 the cell
// starts at x 16, y 8; a lit pixel 6 across and 5 down sets DotBits[2][1], 0x20, giving U+2820.
char32_t brailleCell(const ScreenPixels& pixels, int row, int column) {
  const int x0 = 8 * (column - 1);
  const int y0 = 8 * (row - 1);
  char32_t bits = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (pixels[(y0 + y) * GraphicsScreen::Width + x0 + x]) bits |= DotBits[y / 2][x / 4];
    }
  }
  return BrailleBlank + bits;
}

char32_t terminalCell(const Frame& frame, int row, int column) {
  // A character takes precedence: the pixels are looked at only where the frame has none.
  if (auto c = frame.character(row, column)) return shown(*c);
  return brailleCell(frame.pixels, row, column);
}

namespace {

using Line = NarrowCell::Line;

// The box-drawing characters of the PC character set, single and double, by their shape.
struct BoxPiece {
  char32_t c;
  Line line;
};
// Single, double and mixed forms share one shape: ─ and ═ are both Horizontal, so the difference
// is lost.
constexpr BoxPiece BoxPieces[] = {
    {U'─', Line::Horizontal},  {U'═', Line::Horizontal},  {U'│', Line::Vertical},
    {U'║', Line::Vertical},    {U'┌', Line::TopLeft},     {U'╔', Line::TopLeft},
    {U'╒', Line::TopLeft},     {U'╓', Line::TopLeft},     {U'┐', Line::TopRight},
    {U'╗', Line::TopRight},    {U'╕', Line::TopRight},    {U'╖', Line::TopRight},
    {U'└', Line::BottomLeft},  {U'╚', Line::BottomLeft},  {U'╘', Line::BottomLeft},
    {U'╙', Line::BottomLeft},  {U'┘', Line::BottomRight}, {U'╝', Line::BottomRight},
    {U'╛', Line::BottomRight}, {U'╜', Line::BottomRight}, {U'┬', Line::TeeDown},
    {U'╦', Line::TeeDown},     {U'╤', Line::TeeDown},     {U'╥', Line::TeeDown},
    {U'┴', Line::TeeUp},       {U'╩', Line::TeeUp},       {U'╧', Line::TeeUp},
    {U'╨', Line::TeeUp},       {U'├', Line::TeeRight},    {U'╠', Line::TeeRight},
    {U'╞', Line::TeeRight},    {U'╟', Line::TeeRight},    {U'┤', Line::TeeLeft},
    {U'╣', Line::TeeLeft},     {U'╡', Line::TeeLeft},     {U'╢', Line::TeeLeft},
    {U'┼', Line::Cross},       {U'╬', Line::Cross},       {U'╪', Line::Cross},
    {U'╫', Line::Cross},
};

// The other characters of the PC character set beyond ASCII, each as the plain character
// closest to it.
struct Plain {
  char32_t c;
  char ascii;
};
// Several characters share a replacement, so the mapping cannot be reversed: ►, → and » all become
// '>'.
constexpr Plain PlainCharacters[] = {
    {U'►', '>'}, {U'◄', '<'}, {U'▲', '^'}, {U'▼', 'v'}, {U'→', '>'}, {U'←', '<'}, {U'↑', '^'},
    {U'↓', 'v'}, {U'↕', '|'}, {U'↔', '-'}, {U'↨', '|'}, {U'☺', 'o'}, {U'☻', 'o'}, {U'♥', 'v'},
    {U'♦', '*'}, {U'♣', '*'}, {U'♠', '*'}, {U'•', '*'}, {U'◘', '#'}, {U'○', 'o'}, {U'◙', '#'},
    {U'♂', 'o'}, {U'♀', 'o'}, {U'♪', 'd'}, {U'♫', 'd'}, {U'☼', '*'}, {U'‼', '!'}, {U'¶', 'P'},
    {U'§', 'S'}, {U'∟', 'L'}, {U'⌂', '^'}, {U'Ç', 'C'}, {U'ü', 'u'}, {U'é', 'e'}, {U'â', 'a'},
    {U'ä', 'a'}, {U'à', 'a'}, {U'å', 'a'}, {U'ç', 'c'}, {U'ê', 'e'}, {U'ë', 'e'}, {U'è', 'e'},
    {U'ï', 'i'}, {U'î', 'i'}, {U'ì', 'i'}, {U'Ä', 'A'}, {U'Å', 'A'}, {U'É', 'E'}, {U'æ', 'a'},
    {U'Æ', 'A'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'ò', 'o'}, {U'û', 'u'}, {U'ù', 'u'}, {U'ÿ', 'y'},
    {U'Ö', 'O'}, {U'Ü', 'U'}, {U'¢', 'c'}, {U'£', 'L'}, {U'¥', 'Y'}, {U'₧', 'P'}, {U'ƒ', 'f'},
    {U'á', 'a'}, {U'í', 'i'}, {U'ó', 'o'}, {U'ú', 'u'}, {U'ñ', 'n'}, {U'Ñ', 'N'}, {U'ª', 'a'},
    {U'º', 'o'}, {U'¿', '?'}, {U'⌐', '-'}, {U'¬', '-'}, {U'½', '/'}, {U'¼', '/'}, {U'¡', '!'},
    {U'«', '<'}, {U'»', '>'}, {U'α', 'a'}, {U'ß', 's'}, {U'Γ', 'G'}, {U'π', 'p'}, {U'Σ', 'S'},
    {U'σ', 's'}, {U'µ', 'u'}, {U'τ', 't'}, {U'Φ', 'F'}, {U'Θ', 'O'}, {U'Ω', 'O'}, {U'δ', 'd'},
    {U'∞', '8'}, {U'φ', 'f'}, {U'ε', 'e'}, {U'∩', 'n'}, {U'≡', '='}, {U'±', '+'}, {U'≥', '>'},
    {U'≤', '<'}, {U'⌠', '|'}, {U'⌡', '|'}, {U'÷', '/'}, {U'≈', '~'}, {U'°', 'o'}, {U'∙', '.'},
    {U'·', '.'}, {U'√', 'v'}, {U'ⁿ', 'n'}, {U'²', '2'}, {U'■', '#'}, {U'█', '#'}, {U'▀', '#'},
    {U'▄', '#'}, {U'▌', '#'}, {U'▐', '#'}, {U'░', '.'}, {U'▒', ':'}, {U'▓', '#'}, {U'▬', '-'},
};

// A cell by how much of it is lit: a quarter or less a dot, up to two thirds a colon.
char byCover(int lit, int of) {
  // Multiplying out avoids the rounding of integer division. Of 8 dots, 1 or 2 give '.', 3 to 5
  // give ':' (3 * 5 = 15 is within 16), and 6 or more give '#'.
  if (lit == 0) return ' ';
  if (4 * lit <= of) return '.';
  if (3 * lit <= 2 * of) return ':';
  return '#';
}

}  // namespace

NarrowCell narrowCell(char32_t c) {
  // Control characters and DEL become blanks, so the cast below only ever sees printable ASCII.
  if (c < 0x20 || c == 0x7F) return {' ', Line::None};
  if (c < 0x7F) return {static_cast<char>(c), Line::None};
  if (c >= BrailleBlank && c <= BrailleBlank + 0xFF) {
    int dots = 0;
    // Each step clears the lowest set bit, so the loop runs once per dot: 0x28 becomes 0x20, then
    // 0, which counts 2.
    for (char32_t bits = c - BrailleBlank; bits != 0; bits &= bits - 1) ++dots;
    return {byCover(dots, 8), Line::None};
  }
  for (const BoxPiece& piece : BoxPieces) {
    // The character is only a blank here; the shape is carried by the line alone, so a caller must
    // check that first.
    if (piece.c == c) return {' ', piece.line};
  }
  for (const Plain& plain : PlainCharacters) {
    if (plain.c == c) return {plain.ascii, Line::None};
  }
  // Reached by characters in neither table.
  return {'?', Line::None};
}

}  // namespace jk

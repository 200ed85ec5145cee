/*
 * Holds the outlines of capital letters as strings of drawing commands in the style of BASIC's
 * DRAW, and looks them up by letter. U, D, L and R draw up, down, left and right, M draws to a
 * relative point, and a B before a move leaves no line.
 */
#include "month/letter_glyphs.h"

#include <array>

namespace jk {

namespace {

// The letter L shows how an outline closes: up 14, right 4, down 12, right 16, down 2 and left 20
// lead back to the start, giving a shape 20 wide and 14 high.
struct LetterGlyph {
  char letter;
  // Views a string literal, so what letterGlyph returns stays valid for the whole run.
  std::string_view commands;
};

// Each outline is hollow; letters with a hole draw it after a blank move. Several glyphs are
// written as joined pieces, each ending with ";", kept as they are listed.
// clang-format off
constexpr std::array<LetterGlyph, 23> LetterGlyphs = {{
    {'A', "U6 M+8,-8 R4 M+8,+8 D6 L4 U4 L12 D4 L4 BM+4,-6 M+6,-6 M+6,+6 L12;"},
    {'B', "U14 R16 M+4,+2 D4 M-2,+1 M+2,+1 D4 M-4,+2 L16 BM+14,-2 L10 U4 R10 M+2,+1 D2 M-2,+1 "
          "BM-0,-6 L10 U4 R10 M+2,+1 D2 M-2,+1;"},
    {'C', "BM-0,-2 U10 M+4,-2 R12 M+4,+2 D1 L4 M-2,-1 L8 M-2,+1 D8 M+2,+1 R8 M+2,-1 R4 D1 "
          "M-4,+2 L12 M-4,-2;"},
    {'D', "U14 R16 M+4,+2 D10 M-4,+2 L16 BM+4,-2 U10 R10 M+2,+1 D8 M-2,+1 L10;"},
    {'E', "U14 R20 D2 L16 D4 R8 D2 L8 D4 R16 D2 L20;"},
    {'F', "U14 R20 D2 L16 D4 R8 D2 L8 D6 L4;"},
    {'G', "BM-0,-2 U10 M+4,-2 R12 M+4,+2 D1 L4 M-2,-1 L8 M-2,+1 D8 M+2,+1 R8 M+2,-1 U1 L4 U2 "
          "R8 D4 M-4,+2 L12 M-4,-2;"},
    {'H', "U14 R4 D6 R12 U6 R4 D14 L4 U6 L12 D6 L4;"},
    {'I', "BM+4,-0 U2 R4 U10 L4 U2 R12 D2 L4 D10 R4 D2 L12;"},
    {'J', "BM-0,-2 U1 R4 M+2,+1 R4 M+2,-1 U9 L4 U2 R12 D2 L4 D10 M-4,+2 L8 M-4,-2;"},
    {'K', "U14 R4 D6 M+11,-6 R5 M-12,+7 M+12,+7 L5 M-9,-5 L2 D5 L4;"},
    {'L', "U14 R4 D12 R16 D2 L20;"},
    {'M', "U14 R4 M+6,+5 M+6,-5 R4 D14 L4 U10 M-4,+4 L4 M-4,-4 D10 L4;"},
    {'N', "U14 R4 M+12,+10 U10 R4 D14 L4 M-12,-10 D10 L4;"},
    {'O', "BM-0,-2;" "U10;" "M+4,-2;" "R12;" "M+4,+2;" "D10;" "M-4,+2;" "L12;" "M-4,-2;"
          "BM+4,-1;" "U8;" "M+2,-1;" "R8;" "M+2,+1;" "D8;" "M-2,+1;" "L8;" "M-2,-1;"},
    {'P', "U14 R16;" "M+4,+2;" "D4;" "M-4,+2;" "L12 D6 L4;" "BM+4,-8;" "U4 R10;" "M+2,+1;"
          "D2;" "M-2,+1;" "L10;"},
    {'R', "U14 R16;" "M+4,+2;" "D4;" "M-4,+2;" "M+4,+6;" "L4;" "M-4,-6;" "L8 D6 L4;"
          "BM+4,-8;" "U4 R10;" "M+2,+1;" "D2;" "M-2,+1;" "L10;"},
    {'S', "BM-0,-2;" "U1 R4;" "M+2,+1;" "R8;" "M+2,-1;" "U2;" "M-2,-1;" "L10;" "M-4,-2;" "U4;"
          "M+4,-2;" "R12;" "M+4,+2;" "D1 L4;" "M-2,-1;" "L8;" "M-2,+1;" "D2;" "M+2,+1;"
          "R10;" "M+4,+2;" "D4;" "M-4,+2;" "L12;" "M-4,-2;"},
    {'T', "BM+8,-0;" "U12 L8 U2 R20 D2 L8 D12 L4;"},
    {'U', "BM-0,-2;" "U12 R4 D11;" "M+2,+1;" "R8;" "M+2,-1;" "U11 R4 D12;" "M-4,+2;" "L12;"
          "M-4,-2;"},
    {'V', "BM+8,-0;" "M-8,-8;" "U6 R4 D6;" "M+6,+6;" "M+6,-6;" "U6 R4 D6;" "M-8,+8;" "L4;"},
    {'W', "BM+4,-0;" "M-4,-7;" "U7 R4 D7;" "M+2,+4;" "M+4,-5;" "M+4,+5;" "M+2,-4;" "U7 R4 D7;"
          "M-4,+7;" "L4;" "M-2,-3;" "M-2,+3;" "L4;"},
    {'Y', "BM+8,-0;" "U6;" "M-8,-4;" "U4 R4 D3;" "M+6,+3;" "M+6,-3;" "U3 R4 D4;" "M-8,+4;"
          "D6 L4;"},
}};
// clang-format on

}  // namespace

// Glyphs do not all end where they began: L does, but A ends at its hole, 4 right and 6 up from
// the start. The next letter's place therefore cannot be taken from where the last one stopped.
std::string_view letterGlyph(char letter) {
  for (const auto& glyph : LetterGlyphs) {
    if (glyph.letter == letter) return glyph.commands;
  }
  // Q, X, Z, small letters and blanks have no entry and give an empty view.
  return {};
}

}  // namespace jk

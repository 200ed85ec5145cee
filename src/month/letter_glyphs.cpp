#include "month/letter_glyphs.h"

#include <array>

namespace jk {

namespace {

struct LetterGlyph {
  char letter;
  std::string_view commands;
  PenOffset seed;
};

// Each outline is hollow; letters with a hole draw it after a blank move. Several glyphs are
// written as joined pieces, each ending with ";", kept as they are listed.
// clang-format off
constexpr std::array<LetterGlyph, 26> LetterGlyphs = {{
    {'A', "U6 M+8,-8 R4 M+8,+8 D6 L4 U4 L12 D4 L4 BM+4,-6 M+6,-6 M+6,+6 L12;", {2, -1}},
    {'B', "U14 R16 M+4,+2 D4 M-2,+1 M+2,+1 D4 M-4,+2 L16 BM+14,-2 L10 U4 R10 M+2,+1 D2 M-2,+1 "
          "BM-0,-6 L10 U4 R10 M+2,+1 D2 M-2,+1;", {2, -1}},
    {'C', "BM-0,-2 U10 M+4,-2 R12 M+4,+2 D1 L4 M-2,-1 L8 M-2,+1 D8 M+2,+1 R8 M+2,-1 R4 D1 "
          "M-4,+2 L12 M-4,-2;", {2, -7}},
    {'D', "U14 R16 M+4,+2 D10 M-4,+2 L16 BM+4,-2 U10 R10 M+2,+1 D8 M-2,+1 L10;", {2, -1}},
    {'E', "U14 R20 D2 L16 D4 R8 D2 L8 D4 R16 D2 L20;", {2, -1}},
    {'F', "U14 R20 D2 L16 D4 R8 D2 L8 D6 L4;", {2, -1}},
    {'G', "BM-0,-2 U10 M+4,-2 R12 M+4,+2 D1 L4 M-2,-1 L8 M-2,+1 D8 M+2,+1 R8 M+2,-1 U1 L4 U2 "
          "R8 D4 M-4,+2 L12 M-4,-2;", {2, -7}},
    {'H', "U14 R4 D6 R12 U6 R4 D14 L4 U6 L12 D6 L4;", {2, -2}},
    {'I', "BM+4,-0 U2 R4 U10 L4 U2 R12 D2 L4 D10 R4 D2 L12;", {10, -1}},
    {'J', "BM-0,-2 U1 R4 M+2,+1 R4 M+2,-1 U9 L4 U2 R12 D2 L4 D10 M-4,+2 L8 M-4,-2;", {6, -1}},
    {'K', "U14 R4 D6 M+11,-6 R5 M-12,+7 M+12,+7 L5 M-9,-5 L2 D5 L4;", {2, -1}},
    {'L', "U14 R4 D12 R16 D2 L20;", {2, -1}},
    {'M', "U14 R4 M+6,+5 M+6,-5 R4 D14 L4 U10 M-4,+4 L4 M-4,-4 D10 L4;", {2, -1}},
    {'N', "U14 R4 M+12,+10 U10 R4 D14 L4 M-12,-10 D10 L4;", {2, -1}},
    {'O', "BM-0,-2;" "U10;" "M+4,-2;" "R12;" "M+4,+2;" "D10;" "M-4,+2;" "L12;" "M-4,-2;"
          "BM+4,-1;" "U8;" "M+2,-1;" "R8;" "M+2,+1;" "D8;" "M-2,+1;" "L8;" "M-2,-1;", {2, -7}},
    {'P', "U14 R16;" "M+4,+2;" "D4;" "M-4,+2;" "L12 D6 L4;" "BM+4,-8;" "U4 R10;" "M+2,+1;"
          "D2;" "M-2,+1;" "L10;", {2, -1}},
    // The O with its foot squared and a wedge in the hole's lower right: the tail.
    {'Q', "BM-0,-2 U10 M+4,-2 R12 M+4,+2 D12 L16 M-4,-2 BM+4,-1 U8 M+2,-1 R8 M+2,+1 D4 M-5,+5 "
          "L5 M-2,-1;", {2, -7}},
    {'R', "U14 R16;" "M+4,+2;" "D4;" "M-4,+2;" "M+4,+6;" "L4;" "M-4,-6;" "L8 D6 L4;"
          "BM+4,-8;" "U4 R10;" "M+2,+1;" "D2;" "M-2,+1;" "L10;", {2, -1}},
    {'S', "BM-0,-2;" "U1 R4;" "M+2,+1;" "R8;" "M+2,-1;" "U2;" "M-2,-1;" "L10;" "M-4,-2;" "U4;"
          "M+4,-2;" "R12;" "M+4,+2;" "D1 L4;" "M-2,-1;" "L8;" "M-2,+1;" "D2;" "M+2,+1;"
          "R10;" "M+4,+2;" "D4;" "M-4,+2;" "L12;" "M-4,-2;", {2, -10}},
    {'T', "BM+8,-0;" "U12 L8 U2 R20 D2 L8 D12 L4;", {10, -1}},
    {'U', "BM-0,-2;" "U12 R4 D11;" "M+2,+1;" "R8;" "M+2,-1;" "U11 R4 D12;" "M-4,+2;" "L12;"
          "M-4,-2;", {2, -6}},
    {'V', "BM+8,-0;" "M-8,-8;" "U6 R4 D6;" "M+6,+6;" "M+6,-6;" "U6 R4 D6;" "M-8,+8;" "L4;",
          {10, -1}},
    {'W', "BM+4,-0;" "M-4,-7;" "U7 R4 D7;" "M+2,+4;" "M+4,-5;" "M+4,+5;" "M+2,-4;" "U7 R4 D7;"
          "M-4,+7;" "L4;" "M-2,-3;" "M-2,+3;" "L4;", {6, -1}},
    // Two strokes crossing at the middle, their ends as wide as the V's.
    {'X', "M+8,-7 M-8,-7 R4 M+6,+5 M+6,-5 R4 M-8,+7 M+8,+7 L4 M-6,-5 M-6,+5 L4;", {3, -1}},
    {'Y', "BM+8,-0;" "U6;" "M-8,-4;" "U4 R4 D3;" "M+6,+3;" "M+6,-3;" "U3 R4 D4;" "M-8,+4;"
          "D6 L4;", {2, -10}},
    // The E's bars at top and foot, joined by a stroke as thick as the N's.
    {'Z', "U2 M+15,-10 L15 U2 R20 D2 M-15,+10 R15 D2 L20;", {10, -1}},
}};

// The bodies under a mark above: the plain letter lowered by three rows, so that the mark keeps
// a row of space above the body and stays within the title's rows.
constexpr LetterGlyph LowA =
    {'A', "U5 M+8,-6 R4 M+8,+6 D5 L4 U3 L12 D3 L4 BM+5,-5 M+5,-4 M+5,+4 L10;", {2, -1}};
constexpr LetterGlyph LowE = {'E', "U11 R20 D2 L16 D3 R8 D1 L8 D3 R16 D2 L20;", {2, -1}};
constexpr LetterGlyph LowO =
    {'O', "BM-0,-2 U7 M+4,-2 R12 M+4,+2 D7 M-4,+2 L12 M-4,-2 BM+4,-1 U5 M+2,-1 R8 M+2,+1 D5 "
          "M-2,+1 L8 M-2,-1;", {2, -5}};
constexpr LetterGlyph LowU =
    {'U', "BM-0,-2 U9 R4 D8 M+2,+1 R8 M+2,-1 U8 R4 D9 M-4,+2 L12 M-4,-2;", {2, -5}};

// The marks, drawn row by row, each row a solid run: three rows above the body, or the cedilla's
// hook under the foot line. The acute and the grave are as thick as the dots, so that they read
// beside the letters' strokes.
constexpr std::string_view Diaeresis =
    "BM+4,-15 R4 BM-4,+1 R4 BM-4,+1 R4 BM+4,-2 R4 BM-4,+1 R4 BM-4,+1 R4;";
constexpr std::string_view Ring = "BM+8,-13 M-1,-1 M+1,-1 R4 M+1,+1 M-1,+1 L4;";
constexpr std::string_view Acute = "BM+11,-15 R4 BM-6,+1 R4 BM-6,+1 R4;";
constexpr std::string_view Grave = "BM+5,-15 R4 BM-2,+1 R4 BM-2,+1 R4;";
constexpr std::string_view Circumflex = "BM+8,-15 R4 BM-6,+1 R3 BM+2,-0 R3 BM-10,+1 R3 BM+6,-0 R3;";
constexpr std::string_view Cedilla = "BM+9,+2 R3 BM-1,+1 R2 BM-6,+1 R6;";
// clang-format on

// The plain capital's glyph, from the table in alphabetical order.
constexpr const LetterGlyph* plainGlyph(char letter) {
  for (const auto& glyph : LetterGlyphs) {
    if (glyph.letter == letter) return &glyph;
  }
  return nullptr;
}

struct AccentedCapital {
  char32_t capital;
  const LetterGlyph* body;
  std::string_view mark;
};

constexpr std::array<AccentedCapital, 9> AccentedCapitals = {{
    {U'Ä', &LowA, Diaeresis},
    {U'Å', &LowA, Ring},
    {U'Ç', plainGlyph('C'), Cedilla},
    {U'È', &LowE, Grave},
    {U'É', &LowE, Acute},
    {U'Ê', &LowE, Circumflex},
    {U'Ö', &LowO, Diaeresis},
    {U'Û', &LowU, Circumflex},
    {U'Ü', &LowU, Diaeresis},
}};

}  // namespace

std::string_view letterGlyph(char letter) {
  const LetterGlyph* glyph = plainGlyph(letter);
  return glyph ? glyph->commands : std::string_view();
}

std::optional<LargeLetter> largeLetter(char32_t capital) {
  if (capital >= U'A' && capital <= U'Z') {
    const LetterGlyph* glyph = plainGlyph(static_cast<char>(capital));
    return LargeLetter{glyph->commands, glyph->seed, {}};
  }
  for (const auto& accented : AccentedCapitals) {
    if (accented.capital == capital)
      return LargeLetter{accented.body->commands, accented.body->seed, accented.mark};
  }
  return std::nullopt;
}

}  // namespace jk

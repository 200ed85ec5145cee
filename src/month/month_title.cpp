/*
 * Turns a title in capitals into large letters with pen positions and fill seeds, then draws them
 * on the graphics screen. A title found in the fixed table takes its positions from there; any
 * other is decoded from UTF-8, matched letter by letter to the font and spaced evenly about the
 * centre. Layout is finished before drawing starts, so a title that cannot be laid out leaves the
 * screen untouched.
 */
#include "month/month_title.h"

#include <algorithm>

#include "platform/draw_commands.h"
#include "util/cp437.h"

namespace jk {

// The Y of JULY and the T of AUGUST stand a little closer to their left neighbours.
const std::array<MonthTitle, 12> MonthTitleLayout = {{
    {"JANUARY",
     {220, 250, 280, 310, 340, 370, 400},
     {{{226, 14}, {252, 14}, {282, 14}, {312, 9}, {342, 14}, {372, 14}, {402, 5}}}},
    {"FEBRUARY",
     {205, 235, 265, 295, 325, 355, 385, 415},
     {{{207, 14}, {237, 14}, {267, 14}, {297, 14}, {327, 8}, {357, 14}, {387, 14}, {425, 14}}}},
    {"MARCH", {250, 280, 310, 340, 370}, {{{252, 14}, {282, 14}, {312, 14}, {342, 8}, {372, 13}}}},
    {"APRIL", {250, 280, 310, 340, 370}, {{{252, 14}, {282, 14}, {312, 14}, {350, 14}, {372, 14}}}},
    {"MAY", {280, 310, 340}, {{{282, 14}, {312, 14}, {350, 14}}}},
    {"JUNE", {265, 295, 325, 355}, {{{271, 14}, {297, 8}, {327, 14}, {357, 14}}}},
    {"JULY", {265, 295, 325, 350}, {{{271, 14}, {297, 8}, {327, 14}, {360, 14}}}},
    {"AUGUST",
     {235, 265, 295, 325, 355, 382},
     {{{237, 14}, {267, 8}, {297, 8}, {327, 8}, {357, 5}, {392, 14}}}},
    {"SEPTEMBER",
     {190, 220, 250, 280, 310, 340, 370, 400, 430},
     {{{192, 5},
       {222, 14},
       {252, 14},
       {290, 14},
       {312, 14},
       {342, 14},
       {372, 14},
       {402, 14},
       {432, 14}}}},
    {"OCTOBER",
     {220, 250, 280, 310, 340, 370, 400},
     {{{222, 8}, {252, 8}, {290, 14}, {312, 8}, {342, 14}, {372, 14}, {402, 14}}}},
    {"NOVEMBER",
     {205, 235, 265, 295, 325, 355, 385, 415},
     {{{207, 14}, {237, 8}, {275, 14}, {297, 14}, {327, 14}, {357, 14}, {387, 14}, {417, 14}}}},
    {"DECEMBER",
     {205, 235, 265, 295, 325, 355, 385, 415},
     {{{207, 14}, {237, 14}, {267, 8}, {297, 14}, {327, 14}, {357, 14}, {387, 14}, {417, 14}}}},
}};

namespace {

constexpr int TitleCentreX = 320;
constexpr int TitlePitch = 30;
constexpr int ClosestPitch = 22;  // a pixel between letters 21 pixels wide
constexpr int LetterWidth = 20;   // from the pen to the letter's right edge

std::optional<std::vector<PlacedLetter>> fromLayoutTable(std::string_view capitals) {
  for (const MonthTitle& title : MonthTitleLayout) {
    if (title.letters != capitals) continue;
    std::vector<PlacedLetter> placed;
    for (std::size_t i = 0; i < title.letters.size(); ++i) {
      // The dereference relies on table names holding only A to Z, each of which has a glyph.
      placed.push_back({*largeLetter(static_cast<unsigned char>(title.letters[i])), title.penX[i],
                        title.seeds[i]});
    }
    return placed;
  }
  return std::nullopt;
}

// The title's characters, a blank as nothing; no list when one has no large letter.
std::optional<std::vector<std::optional<LargeLetter>>> titleLetters(std::string_view capitals) {
  std::vector<std::optional<LargeLetter>> letters;
  // The loop has no step of its own: readUtf8 moves the position on.
  for (std::size_t at = 0; at < capitals.size();) {
    const std::optional<char32_t> character = readUtf8(capitals, at);
    if (character == U' ') {
      letters.push_back(std::nullopt);
      continue;
    }
    // A failed decode and a character without a glyph end alike: the whole title is refused, not
    // just that letter.
    const std::optional<LargeLetter> letter = character ? largeLetter(*character) : std::nullopt;
    if (!letter) return std::nullopt;
    letters.push_back(letter);
  }
  return letters;
}

}  // namespace

std::optional<std::vector<PlacedLetter>> layOutTitle(std::string_view capitals) {
  // The table goes first because even spacing would differ for some names: the Y of JULY would get
  // pen x 355, not 350.
  if (auto table = fromLayoutTable(capitals)) return table;
  const auto letters = titleLetters(capitals);
  if (!letters || letters->empty()) return std::nullopt;
  const int gaps = static_cast<int>(letters->size()) - 1;
  // Pitch runs from pen to pen, so the last letter's width comes off first: 455 - 186 - 20 = 249.
  const int room = TitleRoomRight - TitleRoomLeft - LetterWidth;
  // A single letter has no gaps and must not reach the division. Ten letters give 249 / 9 = 27;
  // twelve give 249 / 11 = 22, the closest allowed; thirteen give 20 and are refused.
  const int pitch = gaps == 0 ? TitlePitch : std::min(TitlePitch, room / gaps);
  if (pitch < ClosestPitch) return std::nullopt;
  // Seven letters span 30 * 6 + 20 = 200 pixels, so the first pen stands at 320 - 100 = 220.
  const int left = TitleCentreX - (pitch * gaps + LetterWidth) / 2;
  std::vector<PlacedLetter> placed;
  for (int k = 0; k <= gaps; ++k) {
    const auto& letter = (*letters)[static_cast<std::size_t>(k)];
    // A blank still used up its pitch: "A B" puts its pens at 280 and 340.
    if (!letter) continue;
    const int penX = left + pitch * k;
    placed.push_back({*letter, penX, {penX + letter->seed.dx, TitlePenY + letter->seed.dy}});
  }
  return placed;
}

bool drawMonthTitle(GraphicsScreen& graphics, std::string_view capitals) {
  const auto placed = layOutTitle(capitals);
  if (!placed) return false;
  // All outlines first: a fill must never leak into a letter that is not drawn yet.
  for (const PlacedLetter& letter : *placed) {
    graphics.setPoint(letter.penX, TitlePenY, 0);
    drawCommands(graphics, letter.letter.body);
    if (!letter.letter.mark.empty()) {
      // Mark commands are relative to the letter's corner, but the body leaves the pen elsewhere;
      // the lowered A ends 5 right of it and 5 above.
      graphics.movePen(letter.penX, TitlePenY);
      drawCommands(graphics, letter.letter.mark);
    }
  }
  for (const PlacedLetter& letter : *placed) {
    graphics.fillRegion(letter.seed.x, letter.seed.y, 1, 1);
  }
  return true;
}

// The month number must be 1 to 12, as it indexes the table directly.
void drawMonthTitle(GraphicsScreen& graphics, int monthNumber) {
  drawMonthTitle(graphics, MonthTitleLayout[static_cast<std::size_t>(monthNumber - 1)].letters);
}

}  // namespace jk

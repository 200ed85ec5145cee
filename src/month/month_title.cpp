/*
 * Draws a month's name as large solid letters in two passes over one row of the layout table. The
 * first pass sets the pen at a letter's x and runs its glyph commands, which leaves hollow
 * outlines. The second floods them from the seed points. Pens, seeds and letters share one index,
 * so moving a pen means moving its seed as well.
 */
#include "month/month_title.h"

#include "month/letter_glyphs.h"
#include "platform/draw_commands.h"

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

// monthNumber must be 1 to 12, as the index is not checked; 0, which MonthSetUp keeps for a month
// not asked yet, would wrap round to a huge index.
void drawMonthTitle(GraphicsScreen& graphics, int monthNumber) {
  const MonthTitle& title = MonthTitleLayout[static_cast<std::size_t>(monthNumber - 1)];
  // The arrays have nine places, enough for SEPTEMBER. MAY uses three and leaves zeros in the
  // rest, so the count has to come from the letters.
  const std::size_t count = title.letters.size();
  // All outlines first: a fill must never leak into a letter that is not drawn yet.
  for (std::size_t i = 0; i < count; ++i) {
    graphics.setPoint(title.penX[i], TitlePenY, 0);
    drawCommands(graphics, letterGlyph(title.letters[i]));
  }
  for (std::size_t i = 0; i < count; ++i) {
    // For the M of MAY the pen is at 280, 15 and the seed at 282, 14, just inside the stroke.
    graphics.fillRegion(title.seeds[i].x, title.seeds[i].y, 1, 1);
  }
}

}  // namespace jk

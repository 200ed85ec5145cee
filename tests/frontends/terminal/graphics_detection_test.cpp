/*
 * Checks what a terminal is asked about graphics, and how its answers, the driver's pixel size and
 * the user's choice settle one protocol and cell size. The first test covers the queries, the
 * second the outcome. The second keeps adding fields to one set of answers, so its expectations
 * depend on their order.
 */
#include "frontends/terminal/graphics_detection.h"

#include <gtest/gtest.h>

namespace jk {
namespace {

TEST(GraphicsDetection, TheKittyQueryOnlyWhereNothingTakesItForSomethingElse) {
  EXPECT_TRUE(kittyQueryHarmless("xterm-256color", false));
  EXPECT_TRUE(kittyQueryHarmless("xterm-kitty", false));
  for (const char* term : {"tmux-256color", "screen", "screen.xterm-256color", "linux"}) {
    EXPECT_FALSE(kittyQueryHarmless(term, false)) << term;
  }
  EXPECT_FALSE(kittyQueryHarmless("xterm-256color", true)) << "inside tmux";
  EXPECT_EQ(graphicsQueries(false).find("\033_G"), std::string::npos);
  EXPECT_TRUE(graphicsQueries(true).ends_with("\033[c")) << "the answer that ends the wait";
}

TEST(GraphicsDetection, ProtocolAndCellFromTheChoiceAndTheAnswers) {
  TerminalAnswers xterm;
  xterm.sixel = true;
  xterm.sixelGeometry = {PixelSize{880, 765}, PixelSize{1000, 1000}};
  const PixelSize driver{884, 769};  // xterm counts its border in

  // The cell is the whole quotient of pixels by columns and rows: 884 / 110 and 769 / 45 give 8
  // and 17, so the few border pixels drop out.
  auto support = graphicsSupport(TerminalGraphics::Auto, xterm, driver, 110, 45);
  EXPECT_EQ(support.protocol, ImageProtocol::Sixel);
  EXPECT_EQ(support.cell, (PixelSize{8, 17}));
  EXPECT_EQ(support.largest, (PixelSize{1000, 1000}));
  // Without the driver's pixels: the sixel geometry, then the text area, then the cell answer.
  EXPECT_EQ(graphicsSupport(TerminalGraphics::Auto, xterm, {}, 110, 45).cell, (PixelSize{8, 17}));
  xterm.textArea = PixelSize{1100, 900};
  EXPECT_EQ(graphicsSupport(TerminalGraphics::Auto, xterm, {}, 110, 45).cell, (PixelSize{10, 20}));
  // Neither 880 / 110 nor 1100 / 110 is 9, so this result can come only from the cell answer
  // itself.
  xterm.cell = PixelSize{9, 18};
  EXPECT_EQ(graphicsSupport(TerminalGraphics::Auto, xterm, {}, 110, 45).cell, (PixelSize{9, 18}));

  // The copy still has sixel set, so Auto must prefer Kitty where both are answered.
  TerminalAnswers both = xterm;
  both.kitty = true;
  EXPECT_EQ(graphicsSupport(TerminalGraphics::Auto, both, driver, 110, 45).protocol,
            ImageProtocol::Kitty);
  EXPECT_EQ(graphicsSupport(TerminalGraphics::Sixel, both, driver, 110, 45).protocol,
            ImageProtocol::Sixel);
  EXPECT_FALSE(graphicsSupport(TerminalGraphics::None, both, driver, 110, 45).protocol);
  // A text terminal: nothing answered; but a choice on the command line holds.
  EXPECT_FALSE(graphicsSupport(TerminalGraphics::Auto, {}, driver, 110, 45).protocol);
  EXPECT_EQ(graphicsSupport(TerminalGraphics::Kitty, {}, driver, 110, 45).protocol,
            ImageProtocol::Kitty);
}

}  // namespace
}  // namespace jk

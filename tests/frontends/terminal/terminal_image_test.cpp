/*
 * Checks that the picture on a terminal stays right while only its changed parts are sent. Each
 * test changes screen pixels, passes them to update() and looks at the returned bytes or feeds
 * them to a canvas that plays the terminal. The image remembers what it sent last, so the order of
 * the updates matters, and a canvas must be fed each one to stay in step.
 */
#include "frontends/terminal/terminal_image.h"

#include <gtest/gtest.h>

#include "month/month_scripts.h"
#include "support/headless_run.h"
#include "support/terminal_canvas.h"

namespace jk {
namespace {

using test::TerminalCanvas;

// xterm's cells at DejaVu Sans Mono 10 and the block it takes there.
const ImageLayout Layout{{8, 17}, 1, 3};

// The terminal's pixels under the image as `pixels` should show there.
GreyImage expected(const ScreenPixels& pixels) {
  return scaledRows(pixels, Layout, 0, Layout.height());
}

// Cuts the image out of the top left corner of the canvas, row by row, because the canvas is
// wider: 110 x 8 = 880 pixels against 640.
GreyImage imageArea(const TerminalCanvas& canvas) {
  GreyImage area{Layout.width(), Layout.height(), {}};
  for (int y = 0; y < area.height; ++y) {
    const auto* row = &canvas.pixels().pixels[static_cast<std::size_t>(y * canvas.pixels().width)];
    area.pixels.insert(area.pixels.end(), row, row + area.width);
  }
  return area;
}

// Flips a checkerboard in an 8 x 8 square, so each of its rows changes whatever was there, and a
// second call at the same place restores it.
void typeOnto(ScreenPixels& pixels, int x, int y) {
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) pixels[(y + dy) * 640 + x + dx] ^= (dx + dy) % 2;
  }
}

class TerminalImageTest : public testing::TestWithParam<ImageProtocol> {};

TEST_P(TerminalImageTest, AKeysChangeIsABandThatLeavesTheWholeScreenRight) {
  const auto run = test::runScript(test::toMonthPage(3, 1, 14) + "{Snap page}");
  ScreenPixels pixels = renderScreen(run.screen("page"));
  TerminalImage image(GetParam(), Layout);
  TerminalCanvas canvas(8, 17, 110, 45);

  // The first update has nothing to compare with and sends everything, after saving the cursor
  // (ESC 7) and moving to the top left cell.
  const std::string whole = image.update(pixels);
  EXPECT_EQ(whole.rfind("\0337\033[1;1H", 0), 0u);
  canvas.feed(whole);
  EXPECT_EQ(imageArea(canvas).pixels, expected(pixels).pixels);
  EXPECT_EQ(image.update(pixels), "") << "nothing changed";

  typeOnto(pixels, 200, 120);  // a character typed into a day box
  const std::string band = image.update(pixels);
  canvas.feed(band);
  EXPECT_EQ(canvas.pictures(), 2);
  EXPECT_EQ(imageArea(canvas).pixels, expected(pixels).pixels);
  // Screen rows 120-127 are terminal rows 360-383: cell rows 21 and 22.
  EXPECT_NE(band.find("\033[22;1H"), std::string::npos);
  // Two cell rows are 34 of the image's 600 pixel rows, so a band should stay well under an eighth
  // of the whole.
  EXPECT_LT(band.size() * 8, whole.size());

  // Two changes far apart are two bands; most of the screen changed is the whole image again.
  typeOnto(pixels, 0, 0);
  // Rows 0-7 fall in cell rows 0 and 1, rows 190-197 (terminal rows 570-593) in 33 and 34; as two
  // bands they raise the count from 2 to 4.
  typeOnto(pixels, 600, 190);
  canvas.feed(image.update(pixels));
  EXPECT_EQ(canvas.pictures(), 4);
  EXPECT_EQ(imageArea(canvas).pixels, expected(pixels).pixels);
  // 25 squares from top to bottom touch all 200 screen rows.
  for (int y = 0; y < 200; y += 8) typeOnto(pixels, 320, y);
  const std::string again = image.update(pixels);
  EXPECT_EQ(again.rfind("\0337\033[1;1H", 0), 0u);
  canvas.feed(again);
  EXPECT_EQ(canvas.pictures(), 5);
  EXPECT_EQ(imageArea(canvas).pixels, expected(pixels).pixels);
}

TEST_P(TerminalImageTest, AfterTheScreenWasClearedTheWholeImageIsSentAgain) {
  ScreenPixels pixels{};
  typeOnto(pixels, 8, 8);
  TerminalImage image(GetParam(), Layout);
  image.update(pixels);
  const std::string erase = image.erase();
  EXPECT_EQ(erase, GetParam() == ImageProtocol::Kitty ? "\033_Ga=d,d=A,q=2\033\\" : "");
  // This canvas starts blank and never saw the first update, so it matches only if the unchanged
  // pixels are sent in full after erase().
  TerminalCanvas canvas(8, 17, 110, 45);
  canvas.feed(image.update(pixels));
  EXPECT_EQ(imageArea(canvas).pixels, expected(pixels).pixels);
}

TEST(TerminalImage, KittyDeletesTheImagesANewOneCovers) {
  ScreenPixels pixels{};
  TerminalImage image(ImageProtocol::Kitty, Layout);
  image.update(pixels);
  typeOnto(pixels, 200, 120);
  const std::string first = image.update(pixels);
  EXPECT_EQ(first.find("a=d"), std::string::npos) << "the whole image stays under the band";
  // Flipping the same square back changes the same rows, so the new band covers the previous one,
  // image 2, which can then be deleted.
  typeOnto(pixels, 200, 120);
  EXPECT_NE(image.update(pixels).find("\033_Ga=d,d=I,q=2,i=2\033\\"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Protocols, TerminalImageTest,
                         testing::Values(ImageProtocol::Sixel, ImageProtocol::Kitty),
                         [](const auto& info) {
                           return info.param == ImageProtocol::Sixel ? "Sixel" : "Kitty";
                         });

}  // namespace
}  // namespace jk

/*
 * Checks the sixel and Kitty encoders by a round trip: a grey image is encoded, test support code
 * decodes the bytes, and the same pixels must come back. Pieces of the output and its size are
 * checked as well, since a wasteful encoding would still decode correctly.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontends/terminal/kitty_encoder.h"
#include "frontends/terminal/sixel_encoder.h"
#include "support/terminal_canvas.h"

namespace jk {
namespace {

using test::decodeSixel;
using test::TerminalCanvas;

// Stripes, runs of every length and lone pixels, 0 and 255.
GreyImage pattern(int width, int height) {
  GreyImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // In row 0, x * x % 7 runs 0, 1, 4, 2, 2, 4, 1, which gives short runs and lone dark pixels;
      // the solid lower left adds long ones, 213 pixels at width 640.
      const bool lit = (x * x + 3 * y) % 7 < 3 || (y > height / 2 && x < width / 3);
      image.pixels.push_back(lit ? 255 : 0);
    }
  }
  return image;
}

TEST(SixelEncoder, DecodesToTheImageWithEveryPixelPaintedAndNoMore) {
  // Heights that fill the last band of six and that do not.
  for (const auto& [width, height] : {std::pair{37, 13}, std::pair{640, 18}, std::pair{5, 1}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const GreyImage image = pattern(width, height);
    const GreyImage decoded = decodeSixel(encodeSixel(image));
    EXPECT_EQ(decoded.width, width);
    EXPECT_EQ(decoded.height, height);
    EXPECT_EQ(decoded.pixels, image.pixels);
  }
}

TEST(SixelEncoder, WritesARunOnce) {
  GreyImage dark{640, 600, std::vector<std::uint8_t>(640 * 600, 0)};
  const std::string bytes = encodeSixel(dark);
  // The limit leaves 12 bytes a band: enough for the 7 of the run below, where ~ sets all six
  // pixels of a column, but not for 640 separate characters.
  EXPECT_LT(bytes.size(), 1200u) << "100 bands of one run each";
  EXPECT_NE(bytes.find("#0!640~"), std::string::npos);
  EXPECT_EQ(decodeSixel(bytes).pixels, dark.pixels);
}

TEST(KittyEncoder, SendsAPngInChunksThatDecodesToTheImage) {
  const GreyImage image = pattern(640, 51);
  const std::string bytes = encodeKittyImage(image, 7);
  EXPECT_EQ(bytes.rfind("\033_Ga=T,f=100,q=2,C=1,i=7,m=", 0), 0u) << "quiet, the cursor kept";
  // No chunk holds more than the protocol's 4096 bytes of data.
  for (std::size_t at = 0; (at = bytes.find(';', at)) != std::string::npos; ++at) {
    EXPECT_LE(bytes.find('\033', at) - at - 1, 4096u);
  }
  // 80 x 3 cells of 8 x 17 are 640 x 51 pixels, exactly the image, so the whole canvas can be
  // compared.
  TerminalCanvas canvas(8, 17, 80, 3);
  canvas.feed(bytes);
  EXPECT_EQ(canvas.pictures(), 1);
  EXPECT_EQ(canvas.pixels().pixels, image.pixels);
}

}  // namespace
}  // namespace jk

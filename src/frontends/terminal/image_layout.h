#pragma once
#include <optional>
#include <string>

#include "frontends/terminal/terminal_answers.h"
#include "platform/screen.h"

namespace jk {

// How the 640 x 200 screen lies on the terminal as an image: from its top left cell, each screen
// pixel a block of blockWidth x blockHeight terminal pixels.
struct ImageLayout {
  PixelSize cell;
  int blockWidth = 1;
  int blockHeight = 1;

  int width() const { return GraphicsScreen::Width * blockWidth; }
  int height() const { return GraphicsScreen::Height * blockHeight; }
  // The cell rows the image covers, the last perhaps in part.
  int rows() const { return (height() + cell.height - 1) / cell.height; }
  bool operator==(const ImageLayout&) const = default;
};

// The largest whole block for a terminal of `columns` x `rows` cells of `cell` pixels, with a
// row kept under the image for messages, and no larger than `largest` where the terminal has a
// limit for an image; the shape as close to the screen's 4:3 as whole blocks allow. Nothing
// where no block of about that shape fits.
std::optional<ImageLayout> layoutImage(PixelSize cell, int columns, int rows,
                                       std::optional<PixelSize> largest);

// Why layoutImage finds no block for that terminal, with the size the smallest block needs
// ("images need 640 x 413 pixels, the terminal has 600 x 520").
std::string whyNoImageFits(PixelSize cell, int columns, int rows, std::optional<PixelSize> largest);

}  // namespace jk

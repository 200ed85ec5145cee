#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frontends/terminal/graphics_detection.h"
#include "frontends/terminal/image_layout.h"
#include "platform/grey_image.h"
#include "platform/screen_image.h"

namespace jk {

// The screen as one image on the terminal, kept up to date by redrawing only the bands of cell
// rows that changed, or the whole image where that is cheaper. Works out the bytes only; what
// writes them is the painter's.
class TerminalImage {
 public:
  TerminalImage(ImageProtocol protocol, ImageLayout layout);

  // The bytes that make the terminal show `pixels` where it showed what the last call was given
  // (or nothing): empty when nothing changed. Each image is written at its cell with the cursor
  // saved and restored around it.
  std::string update(const ScreenPixels& pixels);
  // The bytes that take the image away where clearing the screen does not (kitty's images);
  // the terminal then shows nothing of it.
  std::string erase();
  // The terminal shows nothing of the image any more (its screen was cleared).
  void forget();
  const ImageLayout& layout() const { return layout_; }

 private:
  struct Band {
    int first = 0;  // cell rows
    int end = 0;
  };
  struct Placed {
    unsigned id = 0;
    Band band;
  };

  std::vector<Band> changedBands(const ScreenPixels& pixels) const;
  std::string draw(const ScreenPixels& pixels, Band band);

  ImageProtocol protocol_;
  ImageLayout layout_;
  std::optional<ScreenPixels> shown_;
  std::vector<Placed> placed_;  // kitty: the images on the terminal, the oldest first
  unsigned nextId_ = 1;
};

// The rows `top` to `top + height` of the screen as the terminal shows it: each screen pixel a
// block of the layout's size, lit pixels 255.
GreyImage scaledRows(const ScreenPixels& pixels, const ImageLayout& layout, int top, int height);

}  // namespace jk

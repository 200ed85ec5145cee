#pragma once
#include <optional>
#include <string>

#include "frontends/terminal/graphics_detection.h"
#include "frontends/terminal/terminal_image.h"

namespace jk {

// Draws the graphics screens as an image on a terminal that shows images, beside the text the
// curses library draws: the image goes straight to the terminal, between its updates.
class ImagePainter {
 public:
  explicit ImagePainter(GraphicsSupport support) : support_(support) {}

  // Lays the image out for a terminal of this many cells, at its size in pixels now. Anything
  // shown before is taken to be gone (the terminal was cleared).
  void relayout(int columns, int rows);
  // An image fits the terminal as it is: the graphics screens are drawn as one.
  bool drawing() const { return image_.has_value(); }
  // The cell rows the image covers (0 when it is not drawn).
  int rows() const { return image_ ? image_->layout().rows() : 0; }
  // Brings the image on the terminal up to `pixels`.
  void show(const ScreenPixels& pixels);
  // Takes the image away where clearing the screen does not; the caller clears the screen.
  void erase();
  // Whether some of the image is on the terminal.
  bool shown() const { return shown_; }
  ImageProtocol protocol() const { return *support_.protocol; }
  // Why the terminal, which shows images, shows the graphics screens as text after the last
  // relayout; empty when it shows them as an image or shows no images at all.
  const std::string& whyNotDrawing() const { return whyNot_; }

 private:
  GraphicsSupport support_;
  std::optional<TerminalImage> image_;
  bool shown_ = false;
  std::string whyNot_;
};

// The terminal's size in pixels as its driver has it: zero where it does not know.
PixelSize terminalPixels();

}  // namespace jk

/*
 * Keeps at most one laid-out image and writes the bytes it produces straight to standard output.
 * relayout decides whether there is an image at all, or else records the reason; show and erase
 * write nothing without one.
 */
#include "frontends/terminal/image_painter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace jk {

namespace {

// The terminal takes it all: the write waits while the terminal is busy drawing.
void writeAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: the hang-up ends the run
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

PixelSize terminalPixels() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
  return {size.ws_xpixel, size.ws_ypixel};
}

void ImagePainter::relayout(int columns, int rows) {
  // Must come before the reset, since the old image itself supplies the bytes that remove it.
  erase();
  image_.reset();
  whyNot_.clear();
  if (!support_.protocol) return;
  // Passing the previous cell size back in keeps it when the driver reports no pixels.
  support_.cell = cellOf(terminalPixels(), columns, rows, support_.cell);
  if (!support_.cell) {
    whyNot_ = "the terminal does not say the size of its cells in pixels";
    return;
  }
  if (const auto layout = layoutImage(*support_.cell, columns, rows, support_.largest)) {
    image_.emplace(*support_.protocol, *layout);
    return;
  }
  whyNot_ = whyNoImageFits(*support_.cell, columns, rows, support_.largest);
}

void ImagePainter::show(const ScreenPixels& pixels) {
  if (!image_) return;
  // The image object works out the bytes to send.
  writeAll(image_->update(pixels));
  shown_ = true;
}

void ImagePainter::erase() {
  if (image_) writeAll(image_->erase());
  shown_ = false;
}

}  // namespace jk

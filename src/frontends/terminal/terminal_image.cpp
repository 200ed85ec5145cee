/*
 * Builds the escape sequences that bring an image on the terminal up to date, returning them for
 * the caller to write. An update compares the new pixels with those last sent, gathers the changed
 * terminal rows into bands and draws each band as an image of its own. The pixels in shown_ and
 * the images in placed_ must match what the terminal holds, so forgetting them makes the next
 * update draw everything.
 */
#include "frontends/terminal/terminal_image.h"

#include <algorithm>
#include <cstring>

#include "frontends/terminal/kitty_encoder.h"
#include "frontends/terminal/sixel_encoder.h"

namespace jk {

namespace {

// Unchanged rows between two changed bands that are sent again rather than starting a new image.
constexpr int BridgedRows = 1;

bool screenRowEqual(const ScreenPixels& a, const ScreenPixels& b, int y) {
  const std::size_t at = static_cast<std::size_t>(y) * GraphicsScreen::Width;
  return std::memcmp(&a[at], &b[at], GraphicsScreen::Width) == 0;
}

}  // namespace

// The top and height are in image pixels, not screen rows: with blocks 2 high, image rows 6 and 7
// both repeat screen row 3.
GreyImage scaledRows(const ScreenPixels& pixels, const ImageLayout& layout, int top, int height) {
  GreyImage image;
  image.width = layout.width();
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(height));
  std::uint8_t* out = image.pixels.data();
  for (int y = top; y < top + height; ++y) {
    const std::uint8_t* row =
        &pixels[static_cast<std::size_t>(y / layout.blockHeight) * GraphicsScreen::Width];
    for (int x = 0; x < GraphicsScreen::Width; ++x) {
      // Rows follow each other without gaps, so the layout's width must be exactly the screen's
      // width times blockWidth.
      out = std::fill_n(out, layout.blockWidth, row[x] ? 255 : 0);
    }
  }
  return image;
}

TerminalImage::TerminalImage(ImageProtocol protocol, ImageLayout layout)
    : protocol_(protocol), layout_(layout) {}

// Needs shown_ to be set, as update makes sure.
std::vector<TerminalImage::Band> TerminalImage::changedBands(const ScreenPixels& pixels) const {
  std::vector<Band> bands;
  const int cellHeight = layout_.cell.height;
  for (int row = 0; row < layout_.rows(); ++row) {
    // Cells and blocks need not line up. With cells 15 high and blocks 2 high, terminal row 0
    // covers screen rows 0 to 7 and row 1 covers 7 to 14, so a change in screen row 7 redraws
    // both.
    const int firstY = row * cellHeight / layout_.blockHeight;
    const int lastY =
        std::min((row + 1) * cellHeight - 1, layout_.height() - 1) / layout_.blockHeight;
    bool changed = false;
    for (int y = firstY; y <= lastY && !changed; ++y) {
      changed = !screenRowEqual(pixels, *shown_, y);
    }
    if (!changed) continue;
    // The end is exclusive: after band {3, 4} a change in row 5 extends it to {3, 6}, while one in
    // row 6 starts a new band.
    if (!bands.empty() && row - bands.back().end <= BridgedRows) {
      bands.back().end = row + 1;
    } else {
      bands.push_back({row, row + 1});
    }
  }
  return bands;
}

std::string TerminalImage::update(const ScreenPixels& pixels) {
  const Band whole{0, layout_.rows()};
  std::vector<Band> bands = shown_ ? changedBands(pixels) : std::vector<Band>{whole};
  int rows = 0;
  for (const Band& band : bands) rows += band.end - band.first;
  // Most of it changed: one image is fewer bytes than the bands and their gaps.
  if (4 * rows >= 3 * layout_.rows()) bands = {whole};
  std::string out;
  for (const Band& band : bands) out += draw(pixels, band);
  shown_ = pixels;
  return out;
}

std::string TerminalImage::draw(const ScreenPixels& pixels, Band band) {
  const int top = band.first * layout_.cell.height;
  const int bottom = std::min(band.end * layout_.cell.height, layout_.height());
  const GreyImage image = scaledRows(pixels, layout_, top, bottom - top);
  // The cursor is saved here and restored at the end, so curses still finds it where it left it.
  // Terminal rows count from 1.
  std::string out = "\0337\033[" + std::to_string(band.first + 1) + ";1H";
  if (protocol_ == ImageProtocol::Sixel) {
    out += encodeSixel(image);
  } else {
    const unsigned id = nextId_++;
    out += encodeKittyImage(image, id);
    // The images the new one covers whole are not needed any more.
    std::erase_if(placed_, [&](const Placed& placed) {
      // An image only partly covered must stay, as its other rows still show: {2, 5} replaces {3,
      // 4} but not {4, 6}.
      const bool covered = placed.band.first >= band.first && placed.band.end <= band.end;
      if (covered) out += kittyDelete(placed.id);
      return covered;
    });
    // Added only after the clearing above, or the new image would count as covered by itself and
    // be deleted.
    placed_.push_back({id, band});
  }
  return out + "\0338";
}

std::string TerminalImage::erase() {
  // Read before forget empties the list it depends on.
  const bool kittyShown = protocol_ == ImageProtocol::Kitty && !placed_.empty();
  forget();
  return kittyShown ? kittyDeleteAll() : std::string();
}

void TerminalImage::forget() {
  shown_.reset();
  placed_.clear();
}

}  // namespace jk

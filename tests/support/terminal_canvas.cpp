/*
 * Plays a terminal's output stream onto a grey pixel buffer. The feed splits the bytes into escape
 * sequences: cursor moves set the cell where the next picture goes, and sixel or kitty data is
 * decoded and painted there. Kitty data gathers over several commands until the last chunk
 * arrives. Unpainted serves as transparency throughout, so a picture changes only the pixels it
 * really sets.
 */
#include "support/terminal_canvas.h"

#include <algorithm>
#include <map>

#include "support/png_pixels.h"

namespace jk::test {

namespace {

// Moves at past the digits it reads. Where there are none it gives 0 and at stays put, so a
// left-out parameter reads as 0.
int number(std::string_view text, std::size_t& at) {
  int value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    value = value * 10 + (text[at++] - '0');
  return value;
}

// Gives at least one value, so callers may use the first without asking: "1;;3" is 1, 0, 3 and an
// empty text is a single 0.
std::vector<int> numbers(std::string_view text, std::size_t& at) {
  std::vector<int> values{number(text, at)};
  while (at < text.size() && text[at] == ';') {
    ++at;
    values.push_back(number(text, at));
  }
  return values;
}

std::string unbase64(std::string_view text) {
  std::string out;
  std::uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    int v = -1;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    if (c >= '0' && c <= '9') v = c - '0' + 52;
    if (c == '+') v = 62;
    if (c == '/') v = 63;
    // Padding and line breaks carry no bits and are skipped. "TQ==" brings 12 bits: the first 8
    // give "M" and the last 4 are dropped.
    if (v < 0) continue;
    group = (group << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((group >> bits) & 0xFF);
    }
  }
  return out;
}

// Grows the image when the pixel lies to the right of it or below it. The old rows are copied one
// at a time, because a new width shifts where each row starts.
void setPixel(GreyImage& image, int x, int y, std::uint8_t value) {
  if (x >= image.width || y >= image.height) {
    const int width = std::max(image.width, x + 1);
    const int height = std::max(image.height, y + 1);
    GreyImage grown{width, height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), Unpainted)};
    for (int row = 0; row < image.height; ++row) {
      std::copy_n(&image.pixels[static_cast<std::size_t>(row * image.width)], image.width,
                  &grown.pixels[static_cast<std::size_t>(row * width)]);
    }
    image = std::move(grown);
  }
  image.pixels[static_cast<std::size_t>(y * image.width + x)] = value;
}

}  // namespace

GreyImage decodeSixel(std::string_view picture) {
  GreyImage image;
  // The "q" ends the parameters of the control string; the picture data begins after it.
  std::size_t at = picture.find('q');
  if (picture.substr(0, 2) != "\033P" || at == std::string_view::npos) return image;
  ++at;
  std::map<int, std::uint8_t> colours;  // register: grey
  int colour = 0;
  int x = 0;
  int y = 0;
  while (at < picture.size() && picture[at] != '\033') {
    const char c = picture[at];
    if (c == '"') {
      ++at;
      const auto v = numbers(picture, at);
      // The raster attributes are two numbers for the pixel aspect, then width and height.
      if (v.size() == 4) {
        image = {v[2], v[3],
                 std::vector<std::uint8_t>(static_cast<std::size_t>(v[2] * v[3]), Unpainted)};
      }
    } else if (c == '#') {
      ++at;
      const auto v = numbers(picture, at);
      colour = v[0];
      // Five numbers define a register, fewer only select it. "#1;2;100;100;100" makes register 1
      // white, judged by the first colour component in percent, and selects it as well.
      if (v.size() == 5) colours[colour] = v[2] > 50 ? 255 : 0;
    } else if (c == '$') {
      x = 0;
      ++at;
    } else if (c == '-') {
      x = 0;
      // A sixel band is six pixels high; "-" goes to the next band, while "$" returns to the start
      // of the same one to lay another colour over it.
      y += 6;
      ++at;
    } else {
      int repeat = 1;
      if (c == '!') {
        ++at;
        repeat = number(picture, at);
      }
      // The data characters count from "?": "A" is 2, so only the second pixel from the top is
      // painted, and "~" is 63, all six. "!5~" does that for five columns. Bits that are not set
      // leave their pixels alone.
      const int bits = picture[at++] - '?';
      for (int i = 0; i < repeat; ++i, ++x) {
        for (int bit = 0; bit < 6; ++bit) {
          if (bits & (1 << bit)) setPixel(image, x, y + bit, colours[colour]);
        }
      }
    }
  }
  return image;
}

TerminalCanvas::TerminalCanvas(int cellWidth, int cellHeight, int columns, int rows)
    : cellWidth_(cellWidth), cellHeight_(cellHeight) {
  pixels_.width = cellWidth * columns;
  pixels_.height = cellHeight * rows;
  pixels_.pixels.assign(static_cast<std::size_t>(pixels_.width * pixels_.height), Unpainted);
}

// The picture's corner is the cursor cell's corner: with cells of 10 x 20, row 2 and column 3 give
// (30, 40). What reaches past the right or bottom edge is cut off.
void TerminalCanvas::paint(const GreyImage& image) {
  ++pictures_;
  const int left = column_ * cellWidth_;
  const int top = row_ * cellHeight_;
  for (int y = 0; y < image.height && top + y < pixels_.height; ++y) {
    for (int x = 0; x < image.width && left + x < pixels_.width; ++x) {
      const std::uint8_t v = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      if (v != Unpainted) {
        pixels_.pixels[static_cast<std::size_t>((top + y) * pixels_.width + left + x)] = v;
      }
    }
  }
}

void TerminalCanvas::clearFrom(int row) {
  const auto from = static_cast<std::size_t>(std::max(0, row) * cellHeight_ * pixels_.width);
  // The start is held to the buffer's size, so a row below the canvas clears nothing.
  std::fill(
      pixels_.pixels.begin() + static_cast<std::ptrdiff_t>(std::min(from, pixels_.pixels.size())),
      pixels_.pixels.end(), Unpainted);
}

void TerminalCanvas::kitty(std::string_view command) {
  const std::size_t semicolon = command.find(';');
  // The command starts with its "G", so the keys run from index 1 up to the semicolon, or to the
  // end when there is no payload.
  const std::string_view keys = command.substr(1, semicolon - 1);
  if (semicolon != std::string_view::npos) kittyData_ += command.substr(semicolon + 1);
  if (keys.find("a=d") != std::string_view::npos) {
    kittyData_.clear();
    return;
  }
  // m=1 says that more chunks follow. The base64 is decoded only once joined, since the picture is
  // complete only then.
  if (keys.find("m=1") != std::string_view::npos) return;
  paint(decodeGreyPng(unbase64(kittyData_)));
  kittyData_.clear();
}

void TerminalCanvas::feed(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes[at] != '\033' || at + 1 >= bytes.size()) {
      ++at;
      continue;
    }
    const char kind = bytes[at + 1];
    if (kind == 'P' || kind == '_') {
      const std::size_t end = bytes.find("\033\\", at + 2);
      // A string without its terminator takes up the rest of the bytes.
      const std::string_view body =
          bytes.substr(at, end == std::string_view::npos ? bytes.npos : end + 2 - at);
      if (kind == 'P') {
        paint(decodeSixel(body));
      } else if (body.size() > 4 && body[2] == 'G') {
        // Takes off the two bytes of the introducer in front and the two of the terminator behind,
        // leaving the command from its "G" on.
        kitty(body.substr(2, body.size() - 4));
      }
      at += body.size();
    } else if (kind == '7' || kind == '8') {
      if (kind == '7') {
        savedRow_ = row_;
        savedColumn_ = column_;
      } else {
        row_ = savedRow_;
        column_ = savedColumn_;
      }
      at += 2;
    } else if (kind == '[') {
      std::size_t p = at + 2;
      if (p < bytes.size() && bytes[p] == '?') ++p;
      const auto values = numbers(bytes, p);
      while (p < bytes.size() && !(bytes[p] >= 0x40 && bytes[p] <= 0x7E)) ++p;
      const char final = p < bytes.size() ? bytes[p] : '\0';
      if (final == 'H') {
        // The terminal counts from 1 and the canvas from 0: "5;10" becomes row 4, column 9. A
        // missing or zero value means 1.
        row_ = std::max(1, values[0]) - 1;
        column_ = std::max(1, values.size() > 1 ? values[1] : 1) - 1;
      }
      // Whole rows of cells are cleared. With the cursor past the first column, clearing starts
      // one row further down, so that what stands to its left is kept.
      if (final == 'J') clearFrom(values[0] == 2 ? 0 : row_ + (column_ > 0));
      at = p + 1;
    } else {
      at += 2;
    }
  }
}

}  // namespace jk::test

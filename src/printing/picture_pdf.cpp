/*
 * Writes a one-page PDF that shows the screen as a one-bit image. Objects are numbered by the
 * order in which they are added, and references such as "4 0 R" are written out by hand, so the
 * order in picturePdf must not change: catalog, page tree, page, image, content. Each object's
 * offset is noted on the way for the cross-reference table at the end.
 */
#include "printing/picture_pdf.h"

#include <cstdio>
#include <vector>

#include "system/zlib_stream.h"

namespace jk {

namespace {

// Points with the precision a page needs, as PDF writes numbers.
std::string number(double value) {
  // Fixed notation, because PDF numbers have no exponent form.
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The pixels as the image's rows: eight a byte, the leftmost in the high bit, 1 for white paper.
std::string imageRows(const ScreenPixels& pixels) {
  constexpr int W = GraphicsScreen::Width;
  constexpr int H = GraphicsScreen::Height;
  std::string rows(static_cast<std::size_t>(W / 8 * H), '\0');
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; x += 8) {
      unsigned bits = 0;
      // A lit pixel gives 0, which is black in DeviceGray. With only the leftmost of eight lit,
      // the byte is 01111111. Rows have no padding, so the width must be a multiple of 8.
      for (int i = 0; i < 8; ++i) bits = bits << 1 | (pixels[y * W + x + i] ? 0u : 1u);
      rows[static_cast<std::size_t>(y * (W / 8) + x / 8)] = static_cast<char>(bits);
    }
  }
  return rows;
}

class PdfFile {
 public:
  void object(const std::string& body) {
    // The offset is recorded before the object is appended, and the list's new size is its number,
    // so numbering starts at 1.
    offsets_.push_back(bytes_.size());
    bytes_ += std::to_string(offsets_.size()) + " 0 obj\n" + body + "\nendobj\n";
  }
  void stream(const std::string& dictionary, const std::string& data) {
    object("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
           "\nendstream");
  }
  // Call it once, last: the bytes are moved out. The table's extra entry is number 0, which PDF
  // reserves, and the root is taken to be object 1.
  std::string finish() {
    const std::size_t xref = bytes_.size();
    bytes_ += "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets_) {
      char line[24];
      // Every entry must be exactly 20 bytes long, which is why a space stands before the newline.
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      bytes_ += line;
    }
    bytes_ += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
              " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(bytes_);
  }

 private:
  std::string bytes_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets_;
};

}  // namespace

std::string picturePdf(const ScreenPixels& pixels, const PageLayout& layout) {
  constexpr int W = GraphicsScreen::Width;
  constexpr int H = GraphicsScreen::Height;
  // A text screen on Letter has its box at y 18 with height 432, so its lower edge lies at 792 -
  // 18 - 432 = 342.
  const PageRect& box = layout.content;
  // The layout measures from the sheet's top; PDF from its bottom.
  const std::string place = number(box.width) + " 0 0 " + number(box.height) + " " + number(box.x) +
                            " " + number(layout.pageHeight - box.y - box.height) + " cm";
  PdfFile pdf;
  pdf.object("<< /Type /Catalog /Pages 2 0 R >>");
  pdf.object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  pdf.object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(layout.pageWidth) + " " +
             number(layout.pageHeight) +
             "] /Resources << /XObject << /Screen 4 0 R >> >> /Contents 5 0 R >>");
  pdf.stream("/Type /XObject /Subtype /Image /Width " + std::to_string(W) + " /Height " +
                 std::to_string(H) +
                 " /ColorSpace /DeviceGray /BitsPerComponent 1 /Interpolate false"
                 " /Filter /FlateDecode",
             zlibStream(imageRows(pixels), 6));
  // PDF draws an image as a unit square; the matrix stretches it to the box.
  pdf.stream("", "q " + place + " /Screen Do Q");
  return pdf.finish();
}

}  // namespace jk

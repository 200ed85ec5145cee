#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Reads PDFs back as a user's viewer would, with poppler's command-line tools.
namespace jk::test {

// pdftoppm, pdftotext and pdfinfo are on PATH.
bool popplerAvailable();

// One page rendered in grey levels (0 black .. 255 white).
struct GreyPage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Renders one page (1-based) at `dpi` dots per inch, with poppler's default smoothing.
GreyPage renderPdfPage(const std::filesystem::path& pdf, int dpi, int page = 1);

// The smallest box holding every pixel darker than white; empty when the page is blank.
struct InkBox {
  bool empty = true;
  int left = 0;
  int top = 0;
  int right = 0;  // the last inked column and row, inclusive
  int bottom = 0;
};
InkBox inkBox(const GreyPage& page);

// A word of a page's text with its box in points from the page's top-left corner.
struct PdfWord {
  int page = 0;  // 1-based
  std::string text;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
};

struct PdfText {
  std::vector<double> pageWidths;  // in points, as the page is viewed
  std::vector<double> pageHeights;
  std::vector<PdfWord> words;
};

// The words of every page with their boxes (pdftotext -bbox).
PdfText pdfText(const std::filesystem::path& pdf);

}  // namespace jk::test

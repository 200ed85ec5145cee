#include "printing/cairo/cairo_pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <string_view>

#include "platform/failure.h"
#include "util/cp437.h"

namespace jk {

namespace {

// The writer marks every page a transparency group. These pages are opaque ink on paper, and
// the mark does harm: a spooler that places each page as a form (CUPS does) makes a PostScript
// printer flatten it, and the text comes out as outlines that no reader can search. The mark is
// blanked where it stands, so that every offset in the file stays as it is (the file is kept to
// PDF 1.4, whose objects all stand in plain text).
std::string withoutPageGroups(std::string pdf) {
  constexpr auto npos = std::string::npos;
  for (auto at = pdf.find("/Group"); at != npos; at = pdf.find("/Group", at + 1)) {
    const auto open = pdf.find_first_not_of(" \t\r\n", at + 6);
    if (open == npos || pdf.compare(open, 2, "<<") != 0) continue;  // "/Type /Group" inside
    const auto close = pdf.find(">>", open + 2);
    if (close == npos) break;
    const std::string_view entry(pdf.data() + open + 2, close - open - 2);
    if (entry.find("<<") != npos || entry.find("/Transparency") == npos) continue;
    const auto object = pdf.rfind(" obj", at);
    if (object == npos ||
        std::string_view(pdf.data() + object, at - object).find("/Type /Page") == npos) {
      continue;  // a group of a form or an image, not of a page
    }
    pdf.replace(at, close + 2 - at, close + 2 - at, ' ');
  }
  return pdf;
}

// What the full block leaves free above and below it, so that the rasteriser's smoothing of its
// edges stays within the line: a 720th of an inch, too little for any printer to show.
constexpr double BlockInset = 0.05;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PlatformFailure(std::string("cannot make the PDF: ") + cairo_status_to_string(status));
  }
}

// A monospaced face scaled so that one character advances exactly a tenth of an inch and the full
// block fills exactly the line's sixth of an inch, as in the character cells of the screen: then
// no glyph reaches into the next line, nor beyond the page image. Returns the baseline, from the
// top of a line.
double selectPrinterFont(cairo_t* cr) {
  // DejaVu Sans Mono has every character of the PC set; fontconfig picks a monospace face
  // when it is missing.
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_font_size(cr, LineHeight);
  std::string block;
  appendUtf8(block, cp437ToUnicode(219));
  cairo_text_extents_t extents;
  cairo_text_extents(cr, block.c_str(), &extents);
  double above = -extents.y_bearing;
  double height = extents.height;
  if (height <= 0) {  // a face without the block: its own extents
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    above = font.ascent;
    height = font.ascent + font.descent;
  }
  const double advance = extents.x_advance > 0 ? extents.x_advance : CharacterWidth;
  const double vertical = (LineHeight - 2 * BlockInset) / height;
  cairo_matrix_t matrix;
  cairo_matrix_init_scale(&matrix, LineHeight * CharacterWidth / advance, LineHeight * vertical);
  cairo_set_font_matrix(cr, &matrix);
  return BlockInset + above * vertical;
}

// Runs of plain ASCII are drawn as one text; any other character alone at its own column, so
// that a glyph from a fallback face with another width cannot shift the rest of the line.
void drawLine(cairo_t* cr, const std::string& line, int row, double baseline) {
  const double y = row * LineHeight + baseline;
  std::size_t column = 0;
  while (column < line.size()) {
    std::size_t end = column;
    std::string text;
    const auto c = static_cast<std::uint8_t>(line[column]);
    if (c >= 32 && c < 127) {
      while (end < line.size() && static_cast<std::uint8_t>(line[end]) >= 32 &&
             static_cast<std::uint8_t>(line[end]) < 127) {
        text += line[end++];
      }
    } else {
      appendUtf8(text, cp437ToUnicode(c));
      ++end;
    }
    cairo_move_to(cr, static_cast<double>(column) * CharacterWidth, y);
    cairo_show_text(cr, text.c_str());
    column = end;
  }
}

// The page image drawn at its own size, 8 x 11 inches, scaled onto the sheet.
void drawPrintedPage(cairo_t* cr, const PrintedPage& page, const PageLayout& layout) {
  const double scale = layout.content.width / PageImageWidth;
  cairo_translate(cr, layout.content.x, layout.content.y);
  cairo_scale(cr, scale, scale);
  const double baseline = selectPrinterFont(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (std::size_t row = 0; row < page.lines.size(); ++row) {
    if (!page.lines[row].empty()) drawLine(cr, page.lines[row], static_cast<int>(row), baseline);
  }
}

void drawScreenPage(cairo_t* cr, const ScreenPixels& pixels, const PageLayout& layout) {
  constexpr int W = GraphicsScreen::Width;
  constexpr int H = GraphicsScreen::Height;
  Surface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H));
  check(cairo_surface_status(image.get()));
  cairo_surface_flush(image.get());
  unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  for (int y = 0; y < H; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < W; ++x) row[x] = pixels[y * W + x] ? 0x000000 : 0xFFFFFF;
  }
  cairo_surface_mark_dirty(image.get());
  cairo_translate(cr, layout.content.x, layout.content.y);
  cairo_scale(cr, layout.content.width / W, layout.content.height / H);
  cairo_set_source_surface(cr, image.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
}

}  // namespace

std::string cairoDocumentPdf(const std::vector<DocumentPage>& pages) {
  if (pages.empty()) throw PlatformFailure("cannot make a PDF without a page");
  std::string bytes;
  {
    const PageLayout& first = pages.front().layout;
    Surface surface(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, first.pageWidth,
                                                        first.pageHeight));
    cairo_pdf_surface_restrict_to_version(surface.get(), CAIRO_PDF_VERSION_1_4);
    Context cr(cairo_create(surface.get()));
    for (const DocumentPage& page : pages) {
      // Each sheet takes its own size and way up before anything is drawn on it.
      cairo_pdf_surface_set_size(surface.get(), page.layout.pageWidth, page.layout.pageHeight);
      cairo_save(cr.get());
      if (page.printed) drawPrintedPage(cr.get(), *page.printed, page.layout);
      if (page.screen) drawScreenPage(cr.get(), *page.screen, page.layout);
      cairo_restore(cr.get());
      cairo_show_page(cr.get());
    }
    check(cairo_status(cr.get()));
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
  }
  return withoutPageGroups(std::move(bytes));
}

std::string cairoTextPdf(const std::vector<PrintedPage>& pages, const PageLayout& layout) {
  std::vector<DocumentPage> sheets;
  for (const PrintedPage& page : pages) sheets.push_back({layout, &page, nullptr});
  if (sheets.empty()) sheets.push_back({layout, nullptr, nullptr});  // a job with nothing on it
  return cairoDocumentPdf(sheets);
}

std::string cairoScreenPdf(const ScreenPixels& pixels, const PageLayout& layout) {
  return cairoDocumentPdf({{layout, nullptr, &pixels}});
}

}  // namespace jk

// The PDF module's one entry point, looked up by name when the program first makes a PDF.
#include "hosts/modules/pdf_module.h"
#include "hosts/printing/cairo/cairo_pdf_document.h"

namespace {

constexpr jk::PdfModule Module = {jk::cairoTextPdf, jk::cairoScreenPdf};

}  // namespace

extern "C" __attribute__((visibility("default"))) const jk::PdfModule* jkcalPdfModule() {
  return &Module;
}

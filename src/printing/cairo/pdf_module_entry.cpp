// The PDF module's one entry point, looked up by name when the program first makes a PDF.
#include "printing/cairo/cairo_pdf_document.h"
#include "printing/pdf_module.h"

namespace {

constexpr jk::PdfModule Module = {jk::cairoTextPdf, jk::cairoScreenPdf, jk::cairoDocumentPdf};

}  // namespace

extern "C" __attribute__((visibility("default"))) const jk::PdfModule* jkcalPdfModule() {
  return &Module;
}

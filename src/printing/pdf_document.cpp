#include "printing/pdf_document.h"

#include "platform/failure.h"
#include "printing/pdf_module.h"
#include "printing/picture_pdf.h"
#include "system/module_loader.h"

namespace jk {

namespace {

// The PDF writer lives in a module with cairo, loaded at the first PDF. A machine without it (or
// without cairo) cannot make one: that is a printer failure naming what is missing.
const PdfModule& loadPdfModule() {
  try {
    const auto factory = reinterpret_cast<PdfModuleFactoryFunction>(
        loadModuleFactory("jkcal-pdf", PdfModuleFactory));
    return *factory();
  } catch (const ModuleMissing& missing) {
    throw PlatformFailure(std::string("cannot make a PDF: ") + missing.what());
  }
}

// Loaded once a process; a load that failed is tried again at the next PDF.
const PdfModule& pdfModule() {
  static const PdfModule& module = loadPdfModule();
  return module;
}

}  // namespace

std::string textPdf(const std::vector<PrintedPage>& pages, const PageLayout& layout) {
  return pdfModule().textPdf(pages, layout);
}

// A picture page is simple enough to write without the module and its libraries.
std::string screenPdf(const ScreenPixels& pixels, const PageLayout& layout) {
  return picturePdf(pixels, layout);
}

std::string documentPdf(const std::vector<DocumentPage>& pages) {
  return pdfModule().documentPdf(pages);
}

}  // namespace jk

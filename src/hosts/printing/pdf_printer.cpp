#include "hosts/printing/pdf_printer.h"

#include "hosts/printing/line_paginator.h"
#include "hosts/printing/new_file.h"
#include "hosts/printing/pdf_document.h"

namespace jk {

void PdfPrinterDevice::endJob() {
  if (job_.empty()) return;
  const std::string job = std::move(job_);
  job_.clear();  // a job that could not be saved is not saved again with the next one
  const auto pages = paginate(job);
  const std::string count = std::to_string(pages.size());
  save(textPdf(pages), "jkcal-print", count + (pages.size() == 1 ? " page" : " pages"));
}

void PdfPrinterDevice::printPicture(const ScreenPixels& pixels) {
  save(screenPdf(pixels), "jkcal-screen", "the screen");
}

void PdfPrinterDevice::save(const std::string& pdf, const std::string& stem,
                            const std::string& what) {
  const auto path = writeNewFile(folder_, stem, ".pdf", pdf);
  if (report_) report_("printed " + what + " to " + path.string());
}

}  // namespace jk

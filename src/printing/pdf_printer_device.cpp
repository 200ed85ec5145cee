/*
 * Collects a job's bytes until endJob lays them out and saves them as one PDF, while pictures and
 * finished documents are saved at once, leaving the collected bytes alone.
 */
#include "printing/pdf_printer_device.h"

#include "printing/layout/line_paginator.h"
#include "printing/pdf_document.h"
#include "system/new_file.h"

namespace jk {

void PdfPrinterDevice::endJob() {
  // A job without bytes leaves no file and no report.
  if (job_.empty()) return;
  const std::string job = std::move(job_);
  job_.clear();  // a job that could not be saved is not saved again with the next one
  const auto pages = paginate(job);
  save(textPdf(pages, textPageLayout(paper_)), "jkcal-print", pageCount(pages.size()));
}

void PdfPrinterDevice::printPicture(const ScreenPixels& pixels, ScreenMode mode) {
  save(screenPdf(pixels, picturePageLayout(paper_, mode)), ScreenDumpStem, "the screen");
}

void PdfPrinterDevice::printDocument(const std::string& pdf, const std::string& what) {
  save(pdf, "jkcal-calendar", what);
}

void PdfPrinterDevice::save(const std::string& pdf, const std::string& stem,
                            const std::string& what) {
  // The report names the path writeNewFile returned, so it has to come after the write.
  const auto path = writeNewFile(folder_, stem, ".pdf", pdf, calls_);
  if (report_) report_("printed " + what + " to " + path.string());
}

}  // namespace jk

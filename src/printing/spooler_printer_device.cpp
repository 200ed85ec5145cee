#include "printing/spooler_printer_device.h"

#include "printing/layout/line_paginator.h"
#include "printing/lp_command.h"
#include "printing/pdf_document.h"
#include "system/shown_text.h"

namespace jk {

SpoolerPrinterDevice::SpoolerPrinterDevice(std::string queue, PaperSize paper, PrintReport report,
                                           std::chrono::milliseconds patience)
    : queue_(std::move(queue)),
      paper_(paper),
      arguments_(lpArguments(queue_)),
      report_(std::move(report)),
      patience_(patience) {
  // The paper the pages were laid out for: a queue whose own default differs would otherwise
  // scale each page to fill its paper and crop the margins away.
  arguments_.insert(arguments_.end(), {"-o", paper == PaperSize::A4 ? "media=A4" : "media=Letter"});
}

void SpoolerPrinterDevice::endJob() {
  if (job_.empty()) return;
  const std::string job = std::move(job_);
  job_.clear();  // a refused job is not sent again with the next one
  const auto pages = paginate(job);
  submit(textPdf(pages, textPageLayout(paper_)), pageCount(pages.size()));
}

void SpoolerPrinterDevice::printPicture(const ScreenPixels& pixels, ScreenMode mode) {
  submit(screenPdf(pixels, picturePageLayout(paper_, mode)), "the screen");
}

void SpoolerPrinterDevice::submit(const std::string& document, const std::string& what) {
  const std::string said = submitToSpooler(arguments_, document, hook_, patience_);
  if (!report_) return;
  // The spooler's id names the queue it chose: QUEUE-NUMBER.
  const std::string job = spoolerJobId(said);
  const std::size_t dash = job.rfind('-');
  if (dash != std::string::npos && dash > 0) {
    return report_("printed " + what + ": sent to the queue " + cutValue(job.substr(0, dash)) +
                   " as job " + cutValue(job));
  }
  const std::string queue = queue_.empty() ? "the default queue" : "queue " + queue_;
  report_("printed " + what + " to " + queue + " with lp" +
          (said.empty() ? "" : " (" + cutValue(said) + ")"));
}

}  // namespace jk

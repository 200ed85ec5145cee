#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/picture_printer.h"
#include "platform/printer_device.h"
#include "printing/destination_wait.h"
#include "printing/document_printer.h"
#include "printing/layout/paper_size.h"
#include "printing/print_report.h"

namespace jk {

// Hands each job to the system's print spooler when it ends, as the same PDF the pdf: destination
// writes, so that the spooler needs no text filter and every character prints as the screen shows
// it; a screen dump as a one-page PDF.
class SpoolerPrinterDevice : public PrinterDevice, public PicturePrinter, public DocumentPrinter {
 public:
  // Throws std::invalid_argument for a queue name that cannot be passed safely. A spooler that
  // takes no data and gives no answer for `patience` fails the job.
  SpoolerPrinterDevice(std::string queue, PaperSize paper, PrintReport report,
                       std::chrono::milliseconds patience = DestinationWait::NoAnswerLimit);
  void write(std::string_view bytes) override { job_ += bytes; }
  void endJob() override;
  void setWaitHook(PrinterWaitHook hook) override { hook_ = std::move(hook); }
  void printPicture(const ScreenPixels& pixels, ScreenMode mode) override;
  void printDocument(const std::string& pdf, const std::string& what) override {
    submit(pdf, what);
  }
  PicturePrinter* pictures() override { return this; }

 private:
  void submit(const std::string& document, const std::string& what);

  std::string queue_;
  PaperSize paper_;
  std::vector<std::string> arguments_;
  PrintReport report_;
  std::chrono::milliseconds patience_;
  PrinterWaitHook hook_;
  std::string job_;
};

}  // namespace jk

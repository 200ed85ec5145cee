#pragma once
#include <string>
#include <vector>

#include "hosts/printing/paper_size.h"
#include "hosts/printing/picture_printer.h"
#include "hosts/printing/print_report.h"
#include "platform/host.h"

namespace jk {

// Hands each job to the system's print spooler when it ends, as the same PDF the pdf: destination
// writes, so that the spooler needs no text filter and every character prints as the screen shows
// it; a screen dump as a one-page PDF.
class SpoolerPrinterDevice : public PrinterDevice, public PicturePrinter {
 public:
  // Throws std::invalid_argument for a queue name that cannot be passed safely.
  SpoolerPrinterDevice(std::string queue, PaperSize paper, PrintReport report);
  void write(std::string_view bytes) override { job_ += bytes; }
  void endJob() override;
  void printPicture(const ScreenPixels& pixels, ScreenMode mode) override;

 private:
  void submit(const std::string& document, const std::string& what);

  std::string queue_;
  PaperSize paper_;
  std::vector<std::string> arguments_;
  PrintReport report_;
  std::string job_;
};

}  // namespace jk

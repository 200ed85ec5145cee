#pragma once
#include <string>

#include "platform/host.h"
#include "printing/layout/paper_size.h"

namespace jk {

// The printer of the web page: each job, when it ends, becomes sheets the browser prints, laid
// out as a line printer prints them. It never fails: what the user does in the print dialog
// (print, save as PDF, cancel) is the user's choice, not a printer failure.
class WebPrinterDevice : public PrinterDevice {
 public:
  explicit WebPrinterDevice(PaperSize paper) : paper_(paper) {}
  void write(std::string_view bytes) override { job_ += bytes; }
  void endJob() override;

 private:
  PaperSize paper_;
  std::string job_;
};

}  // namespace jk

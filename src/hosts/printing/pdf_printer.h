#pragma once
#include <filesystem>
#include <string>

#include "hosts/printing/picture_printer.h"
#include "hosts/printing/print_report.h"
#include "platform/host.h"

namespace jk {

// Writes each job, when it ends, as a new PDF file in the folder (never overwriting one), laid out
// as a line printer would print it.
class PdfPrinterDevice : public PrinterDevice, public PicturePrinter {
 public:
  PdfPrinterDevice(std::filesystem::path folder, PrintReport report)
      : folder_(std::move(folder)), report_(std::move(report)) {}
  void write(std::string_view bytes) override { job_ += bytes; }
  void endJob() override;
  void printPicture(const ScreenPixels& pixels) override;

 private:
  void save(const std::string& pdf, const std::string& stem, const std::string& what);

  std::filesystem::path folder_;
  PrintReport report_;
  std::string job_;
};

}  // namespace jk

#pragma once
#include <filesystem>
#include <string>

#include "platform/picture_printer.h"
#include "platform/printer_device.h"
#include "printing/document_printer.h"
#include "printing/layout/paper_size.h"
#include "printing/print_report.h"
#include "system/system_calls.h"

namespace jk {

// Writes each job, when it ends, as a new PDF file in the folder (never overwriting one), laid out
// on the paper as a line printer would print it.
class PdfPrinterDevice : public PrinterDevice, public PicturePrinter, public DocumentPrinter {
 public:
  // The files are made through `calls` (the real ones when none are given).
  PdfPrinterDevice(std::filesystem::path folder, PaperSize paper, PrintReport report,
                   SystemCalls* calls = nullptr)
      : folder_(std::move(folder)), paper_(paper), report_(std::move(report)), calls_(calls) {}
  void write(std::string_view bytes) override { job_ += bytes; }
  void endJob() override;
  void printPicture(const ScreenPixels& pixels, ScreenMode mode) override;
  void printDocument(const std::string& pdf, const std::string& what) override;
  void setWaitHook(PrinterWaitHook) override {}
  PicturePrinter* pictures() override { return this; }

 private:
  void save(const std::string& pdf, const std::string& stem, const std::string& what);

  std::filesystem::path folder_;
  PaperSize paper_;
  PrintReport report_;
  SystemCalls* calls_;
  std::string job_;
};

}  // namespace jk

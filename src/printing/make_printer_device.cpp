#include "printing/make_printer_device.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "printing/file_printer_device.h"
#include "printing/pdf_printer_device.h"
#include "printing/spooler_printer_device.h"
#include "system/shown_text.h"

namespace jk {

namespace {

bool startsWith(const std::string& text, std::string_view prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& destination, PaperSize paper,
                                                 PrintReport report) {
  if (startsWith(destination, "file:") && destination.size() > 5) {
    return std::make_unique<FilePrinterDevice>(destination.substr(5), std::move(report));
  }
  if (destination == "lp" || startsWith(destination, "lp:")) {
    const std::string queue = destination == "lp" ? "" : destination.substr(3);
    return std::make_unique<SpoolerPrinterDevice>(queue, paper, std::move(report));
  }
  if (startsWith(destination, "pdf:")) {
    const std::filesystem::path folder = destination.size() > 4 ? destination.substr(4) : ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      throw std::invalid_argument("printer folder '" + cutPath(folder.string()) +
                                  "' is not a folder");
    }
    return std::make_unique<PdfPrinterDevice>(folder, paper, std::move(report));
  }
  throw std::invalid_argument("unknown printer destination '" + cutValue(destination) +
                              "' (use file:PATH, lp, lp:QUEUE or pdf:DIR)");
}

}  // namespace jk

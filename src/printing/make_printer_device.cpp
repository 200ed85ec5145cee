/*
 * Turns a destination string into a printing device by its prefix. Both factories try the forms in
 * turn and end in the same exception when none fits. The helpers return the concrete device types,
 * so one helper serves both factories, each converting the result to its own interface.
 */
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

bool isSpooler(const std::string& destination) {
  return destination == "lp" || startsWith(destination, "lp:");
}

std::unique_ptr<SpoolerPrinterDevice> spoolerDevice(const std::string& destination, PaperSize paper,
                                                    PrintReport report) {
  // "lp" and "lp:" both give an empty queue name; "lp:office" gives "office", the text after the 3
  // characters of the prefix.
  const std::string queue = destination == "lp" ? "" : destination.substr(3);
  return std::make_unique<SpoolerPrinterDevice>(queue, paper, std::move(report));
}

std::unique_ptr<PdfPrinterDevice> pdfFolderDevice(const std::string& destination, PaperSize paper,
                                                  PrintReport report) {
  const std::filesystem::path folder = destination.size() > 4 ? destination.substr(4) : ".";
  // With an error code the check does not throw its own filesystem error, so a path that is
  // missing or cannot be examined also ends in the invalid_argument below. The folder is never
  // created here.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw std::invalid_argument("printer folder '" + cutPath(folder.string()) +
                                "' is not a folder");
  }
  return std::make_unique<PdfPrinterDevice>(folder, paper, std::move(report));
}

[[noreturn]] void unknownDestination(const std::string& destination) {
  throw std::invalid_argument("unknown printer destination '" + cutValue(destination) +
                              "' (use file:PATH, lp, lp:QUEUE or pdf:DIR)");
}

}  // namespace

std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& destination, PaperSize paper,
                                                 PrintReport report) {
  // A bare "file:" is 5 characters long and has no path, so it falls through to
  // unknownDestination.
  if (startsWith(destination, "file:") && destination.size() > 5) {
    return std::make_unique<FilePrinterDevice>(destination.substr(5), std::move(report));
  }
  if (isSpooler(destination)) return spoolerDevice(destination, paper, std::move(report));
  if (startsWith(destination, "pdf:"))
    return pdfFolderDevice(destination, paper, std::move(report));
  unknownDestination(destination);
}

std::unique_ptr<DocumentPrinter> makeDocumentPrinter(const std::string& destination,
                                                     PaperSize paper, PrintReport report) {
  // No length check here: a bare "file:" gets this reason too, not the unknown-destination one.
  if (startsWith(destination, "file:")) {
    throw std::invalid_argument(
        "--printer file:PATH takes a printer's raw bytes, which cannot carry the pictures: use "
        "--printer pdf:DIR or lp");
  }
  if (isSpooler(destination)) return spoolerDevice(destination, paper, std::move(report));
  if (startsWith(destination, "pdf:"))
    return pdfFolderDevice(destination, paper, std::move(report));
  unknownDestination(destination);
}

}  // namespace jk

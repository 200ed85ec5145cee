#pragma once
#include <memory>
#include <string>

#include "platform/printer_device.h"
#include "printing/document_printer.h"
#include "printing/layout/paper_size.h"
#include "printing/print_report.h"

namespace jk {

// Makes the device for a --printer destination: "file:PATH" (the raw bytes), "lp", "lp:QUEUE" or
// "pdf:DIR" ("pdf:" alone is the current folder), the last two laying their pages out on `paper`.
// Each finished job is told to `report` when one is given. Throws std::invalid_argument with a
// one-line reason for a destination that cannot be used.
std::unique_ptr<PrinterDevice> makePrinterDevice(const std::string& destination, PaperSize paper,
                                                 PrintReport report = {});

// The same for a document laid out by the program: "lp", "lp:QUEUE" or "pdf:DIR". "file:PATH",
// which takes a line printer's bytes, and any other destination are refused with
// std::invalid_argument and a one-line reason.
std::unique_ptr<DocumentPrinter> makeDocumentPrinter(const std::string& destination,
                                                     PaperSize paper, PrintReport report = {});

}  // namespace jk

#include "cli/commands/printed_output.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "cli/command_line.h"
#include "cli/commands/command_error.h"
#include "cli/commands/command_output.h"
#include "cli/commands/output_file.h"
#include "cli/commands/output_kind.h"
#include "frontends/common/signal_watch.h"
#include "printing/layout/line_paginator.h"
#include "printing/layout/page_layout.h"
#include "printing/make_printer_device.h"
#include "printing/pdf_document.h"
#include "system/shown_text.h"
#include "system/standard_error.h"

namespace jk {

namespace {

std::string withLineFeeds(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t from = 0;
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos;
       at = bytes.find('\r', at + 1)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') continue;  // a CR alone stays
    text.append(bytes.substr(from, at - from));
    from = at + 1;  // the line feed stays
  }
  text.append(bytes.substr(from));
  return text;
}

// The text up to its last printed line, which keeps its one line feed.
void dropClosingLineFeeds(std::string& text) {
  const std::size_t last = text.find_last_not_of('\n');
  text.resize(last == std::string::npos ? 0 : last + 1);
  if (!text.empty()) text += '\n';
}

// What -o FILE.txt and standard output are given: the printer's bytes with --crlf, otherwise
// the text with line feeds alone.
void writeAsText(const Options& a, const std::string& bytes, ClosingFeeds closing,
                 const std::string& given) {
  if (a.crlf) return writeRequestedOutput(a.output, bytes);
  if (!given.empty()) return writeRequestedOutput(a.output, given);
  std::string text = withLineFeeds(bytes);
  if (closing == ClosingFeeds::DropFromText) dropClosingLineFeeds(text);
  writeRequestedOutput(a.output, text);
}

// Hang-up, termination or interrupt while a job is printed.
struct StoppedBySignal {
  int signal;
};

// The program ends by the signal that stopped it, as it would have without the watch.
[[noreturn]] void endBySignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

// Runs the job on the device with a watch on hang-up, termination and interrupt: a signal while
// the job is printed first ends what the job started (a spooler and its whole process group),
// then the program.
template <typename Device, typename Job>
void printWatched(std::unique_ptr<Device> device, const Job& job) {
  int stoppedBy = 0;
  {
    SignalWatch watch;
    device->setWaitHook([&watch] {
      if (watch.arrived()) throw StoppedBySignal{watch.signal()};
    });
    try {
      job(*device);
      if (watch.arrived()) stoppedBy = watch.signal();  // after the job's last wait
    } catch (const StoppedBySignal& stopped) {
      stoppedBy = stopped.signal;
    }
    device.reset();
  }
  if (stoppedBy != 0) endBySignal(stoppedBy);
}

// Where the destination says what became of a job.
void reportOnStandardError(const std::string& report) {
  sayOnStandardError(shownText(report));
}

// A destination that cannot be used is a bad command line.
template <typename Make>
auto destinationDevice(const Make& make) {
  try {
    return make();
  } catch (const std::invalid_argument& e) {
    throw UsageError(e.what());
  }
}

void sendToPrinter(const std::string& destination, PaperSize paper, const std::string& bytes) {
  printWatched(destinationDevice(
                   [&] { return makePrinterDevice(destination, paper, reportOnStandardError); }),
               [&bytes](PrinterDevice& device) {
                 device.write(bytes);
                 device.endJob();
               });
}

void refusePrinterWithOutput(const Options& a) {
  if (!a.printer.empty() && !a.output.empty()) {
    throw UsageError("give -o FILE or --printer DEST, not both");
  }
  if (!a.printer.empty() && !a.format.empty()) {
    throw UsageError("--format names what -o - writes, not what a printer is sent");
  }
}

}  // namespace

void deliverPrintout(const Options& a, const std::string& bytes, ClosingFeeds closing,
                     const std::string& text) {
  refusePrinterWithOutput(a);
  if (!a.printer.empty()) return sendToPrinter(a.printer, chosenPaper(a), bytes);
  switch (requestedOutput(a, OutputKind::Text)) {
    case OutputKind::Pdf:
      return writeRequestedOutput(a.output,
                                  textPdf(paginate(bytes), textPageLayout(chosenPaper(a))));
    case OutputKind::Text:
      return writeAsText(a, bytes, closing, text);
    case OutputKind::Png:
    case OutputKind::Other:
      break;
  }
  if (a.output.empty() || a.output == "-") {
    throw UsageError("--format " + a.format + ": a printout is written as text or pdf");
  }
  throw UsageError("-o " + cutPath(a.output) + ": a printout is written as FILE.pdf or FILE.txt");
}

void checkDocumentPrinter(const Options& a) {
  refusePrinterWithOutput(a);
  destinationDevice([&a] { return makeDocumentPrinter(a.printer, chosenPaper(a)); });
}

void printDocument(const Options& a, const std::string& pdf, const std::string& what) {
  printWatched(destinationDevice([&a] {
                 return makeDocumentPrinter(a.printer, chosenPaper(a), reportOnStandardError);
               }),
               [&](DocumentPrinter& printer) { printer.printDocument(pdf, what); });
}

}  // namespace jk

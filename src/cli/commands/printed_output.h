#pragma once
#include <string>

#include "cli/command_line.h"

namespace jk {

// Delivers a printer job's bytes (CR LF line ends) where the command was told: to a printer
// destination (--printer), a PDF or text file (-o), or standard output; text with LF line ends
// unless --crlf asks for the printer's bytes.
//
// A job that ends by feeding the paper out (the occasion sheet) is written as text without
// those closing line feeds, so that `jkcal sheet mar | lp` prints no blank page after it.
//
// A job whose text has more than the printer's character set (the yearly page's names with
// every accent) gives that text as UTF-8 with line feeds, `text`: it is what the text is then.
enum class ClosingFeeds { Keep, DropFromText };
void deliverPrintout(const Options& options, const std::string& bytes,
                     ClosingFeeds closing = ClosingFeeds::Keep, const std::string& text = {});

// A document the program laid out (a PDF with pictures) for the destination --printer names,
// which must take documents (lp, lp:QUEUE, pdf:DIR): refused (UsageError) before the document is
// made when it cannot be used or -o or --format stands beside it; then printed.
void checkDocumentPrinter(const Options& options);
void printDocument(const Options& options, const std::string& pdf, const std::string& what);

}  // namespace jk

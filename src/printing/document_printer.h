#pragma once
#include <string>

#include "platform/printer_device.h"

namespace jk {

// A destination that takes a finished document, a PDF the program laid out itself with its
// pictures (the wall calendar), rather than a line printer's bytes: the spooler and PDF folders.
class DocumentPrinter {
 public:
  virtual ~DocumentPrinter() = default;
  // Prints the document; `what` names it in the report ("the calendar (13 pages)"). Throws
  // PlatformFailure when it cannot be printed.
  virtual void printDocument(const std::string& pdf, const std::string& what) = 0;
  virtual void setWaitHook(PrinterWaitHook hook) = 0;
};

}  // namespace jk

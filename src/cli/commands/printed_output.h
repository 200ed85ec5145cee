#pragma once
#include <string>

#include "cli/command_line.h"

namespace jk {

// Delivers a printer job's bytes (CR LF line ends) where the command was told: to a printer
// destination (--printer), a PDF or text file (-o), or standard output; text with LF line ends
// unless --crlf asks for the printer's bytes.
void deliverPrintout(const Options& options, const std::string& bytes);

}  // namespace jk

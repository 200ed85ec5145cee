#pragma once
#include <string>

#include "platform/screen.h"
#include "printing/layout/paper_size.h"

namespace jk {

// Refuses (UsageError) an output that is neither FILE.png nor FILE.pdf.
void checkMonthOutput(const std::string& path);

// The page as the screen dump saves it (PNG, at the monitor's 4:3) or prints it on the paper
// (PDF).
void writeMonthPage(const std::string& path, const Screen& screen, PaperSize paper);

}  // namespace jk

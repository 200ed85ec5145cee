#pragma once
#include <string>

#include "cli/command_line.h"
#include "cli/commands/output_kind.h"
#include "platform/screen.h"
#include "printing/layout/paper_size.h"

namespace jk {

// What a month page is written as: -o FILE.png or FILE.pdf, or -o - (PNG unless --format pdf).
// Refuses (UsageError) anything else.
OutputKind monthOutput(const Options& options);

// The page as the screen dump saves it (PNG, at the monitor's 4:3) or prints it on the paper
// (PDF).
std::string monthPageBytes(OutputKind kind, const Screen& screen, PaperSize paper);

}  // namespace jk

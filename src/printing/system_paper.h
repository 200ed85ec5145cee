#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "printing/layout/locale_paper.h"
#include "printing/layout/paper_size.h"

namespace jk {

// What the system says about its default paper, each source as found (nothing when absent).
struct PaperSources {
  std::optional<std::string> papersize;     // the PAPERSIZE variable
  std::optional<std::string> paperconf;     // the text of the file PAPERCONF names
  std::optional<std::string> etcPapersize;  // the text of /etc/papersize
  std::optional<PaperSize> localePaper;     // the paper of the locale's LC_PAPER
};

// The first source, in the order above, that names Letter or A4; Letter when none does.
PaperSize choosePaper(const PaperSources& sources);

// The paper a paper-size file (/etc/papersize) names: its first word that is not in a comment.
std::optional<PaperSize> paperInFile(std::string_view text);

// Reads the sources from the environment, the files and the locale.
PaperSources systemPaperSources();

// The system's default paper: choosePaper of the sources above.
PaperSize systemPaper();

}  // namespace jk

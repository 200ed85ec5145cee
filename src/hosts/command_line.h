#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/printing/paper_size.h"

namespace jk {

struct Options {
  std::string host;  // "sdl", "terminal", "headless", or empty for the default
  std::string keys;  // key script path, "-" for standard input
  std::string outDir;
  std::string dataDir = ".";
  std::string printer;             // empty: the host's default
  std::optional<PaperSize> paper;  // empty: the system's default paper
  std::string dumpDir = ".";
  bool help = false;
  bool version = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError with a one-line reason.
Options parseCommandLine(const std::vector<std::string>& args);
// Every check of the options a run needs before it starts (not --help or --version); throws
// UsageError with a one-line reason.
void checkCommandLine(const Options& options);
std::string usageText();

// The paper printouts are laid out on: --paper, otherwise the system's default.
PaperSize chosenPaper(const Options& options);

}  // namespace jk

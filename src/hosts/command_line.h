#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/printing/paper_size.h"

namespace jk {

struct Options {
  // A command ("year", "month", "sheet", "designs") and its operands; no command: the program
  // at its screens.
  std::string command;
  std::vector<std::string> operands;
  std::string output;  // a command's -o FILE
  std::string design;  // month: --design NAME
  bool occasions = false;
  bool crlf = false;

  std::string host;  // "sdl", "terminal", "headless", or empty for the default
  std::string keys;  // key script path, "-" for standard input
  std::string outDir;
  std::string dataDir = ".";
  std::string printer;             // empty: the host's default
  std::optional<PaperSize> paper;  // empty: the system's default paper
  std::string dumpDir = ".";
  // The desktop's start: the occasion files, screen dumps and PDF printouts in the user's
  // folders unless named here.
  bool userDirs = false;
  bool help = false;
  bool version = false;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Options are --option value or --option=value, anywhere on the line. Throws UsageError with a
// one-line reason.
Options parseCommandLine(const std::vector<std::string>& args);
// Every check of the options a run needs before it starts (not --help or --version); throws
// UsageError with a one-line reason.
void checkCommandLine(const Options& options);
std::string usageText();
// True for the words that name a command.
bool isCommandName(const std::string& word);

// The paper printouts are laid out on: --paper, otherwise the system's default.
PaperSize chosenPaper(const Options& options);

}  // namespace jk

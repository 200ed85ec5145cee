#pragma once
#include <optional>
#include <string>
#include <vector>

#include "printing/layout/paper_size.h"

namespace jk {

// How the terminal shows the graphics screens: as the terminal answers when asked (auto), as
// sixel or kitty images, or as text cells (none).
enum class TerminalGraphics { Auto, Sixel, Kitty, None };

// What the command line asks of a run; every front end starts from it.
struct Options {
  // A command ("year", "month", "calendar", "sheet", "designs", "import", "export") and its
  // operands; no command: the program at its screens.
  std::string command;
  std::vector<std::string> operands;
  std::string output;                // a command's -o FILE (calendar: or DIR), "-" standard output
  std::string format;                // --format: what -o - writes (png, pdf)
  std::vector<std::string> designs;  // each --design NAME or (calendar) MON=NAME, in order
  std::string from;                  // calendar: --from MONTH
  bool monday = false;               // weeks begin on Monday
  bool sunday = false;               // weeks begin on Sunday, whatever the language
  std::string lang;                  // --lang CODE; empty: the environment's language
  bool weekNumbers = false;
  bool occasions = false;
  std::vector<std::string> ics;  // month: --ics FILE, each iCalendar file
  bool crlf = false;

  std::string host;  // "sdl", "terminal", "headless", or empty for the default
  std::string keys;  // key script path, "-" for standard input
  std::string outDir;
  std::string dataDir = ".";
  std::string printer;             // empty: the host's default
  std::optional<PaperSize> paper;  // empty: the system's default paper
  std::string dumpDir = ".";
  TerminalGraphics terminalGraphics = TerminalGraphics::Auto;
  // The desktop's start: the occasion files, screen dumps and PDF printouts in the user's
  // folders unless named here.
  bool userDirs = false;
  bool help = false;
  bool version = false;
};

// The paper printouts are laid out on: --paper, otherwise the system's default.
PaperSize chosenPaper(const Options& options);

}  // namespace jk

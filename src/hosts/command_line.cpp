/*
 * Turns the command line's words into Options, checks that a run can start with them, and writes
 * the help text. Parsing and checking are separate steps: parseCommandLine judges only the words,
 * while checkCommandLine looks at folders and the display, so help can be shown where a run could
 * not start. Both report trouble by throwing UsageError. An empty host or paper in the result
 * means that no choice was made.
 */
#include "hosts/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "hosts/display_check.h"
#include "hosts/host_kinds.h"
#include "hosts/printing/system_paper.h"
#include "hosts/shown_text.h"

namespace jk {

namespace {

// The host kinds' names as a list: "sdl, terminal or headless", "sdl|terminal|headless".
std::string hostNames(const std::string& between, const std::string& beforeLast) {
  std::string names;
  const auto kinds = hostKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // With three names, the second gets the ordinary separator before it and the third gets
    // beforeLast; a single name gets neither.
    if (i > 0) names += i + 1 == kinds.size() ? beforeLast : between;
    names += kinds[i].name;
  }
  return names;
}

void requireFolder(const std::string& path, const std::string& what) {
  std::error_code ec;
  // With the error code form a missing or unreachable path counts as no folder instead of throwing
  // a filesystem error, so the user gets the same message for each.
  if (!std::filesystem::is_directory(path, ec)) {
    throw UsageError(what + " '" + path + "' is not a folder");
  }
}

// A folder the program saves into: found at the start rather than at the first save.
void requireWritableFolder(const std::string& path, const std::string& what) {
  requireFolder(path, what);
  // Creating a file in a folder takes both write and search permission. AT_EACCESS asks for the
  // effective user, whose rights apply when the file is later opened.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw UsageError(what + " '" + path + "' cannot be written: " + std::strerror(errno));
  }
}

// An option and what it does, in the columns --help uses.
std::string helpLine(const std::string& option, const std::string& what) {
  constexpr std::size_t Column = 32;
  std::string line = "  " + option;
  // At least two blanks separate the option from its text. An option of 30 characters with its
  // indent just fits, since 30 + 2 = 32; a longer one puts the text on the next line at the same
  // column.
  line += line.size() + 2 <= Column ? std::string(Column - line.size(), ' ')
                                    : "\n" + std::string(Column, ' ');
  return line + what + "\n";
}

}  // namespace

// Reads the words from left to right, so a repeated option keeps its last value. Help and version
// do not stop the reading, and a bad word after them still throws.
Options parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i on to the value, so the loop does not read it again as an option. The next word is
    // taken whatever it looks like: after --keys, even --out is the script's name.
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= args.size()) throw UsageError(std::string(name) + " needs a value");
      return args[++i];
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--headless") {
      options.host = "headless";
    } else if (arg == "--host") {
      options.host = value("--host");
      // Checked here because later code compares the host by name, and a misspelt one would match
      // none of those comparisons.
      if (!findHostKind(options.host)) {
        throw UsageError("--host takes " + hostNames(", ", " or ") + ", not '" + options.host +
                         "'");
      }
    } else if (arg == "--keys") {
      options.keys = value("--keys");
    } else if (arg == "--out") {
      options.outDir = value("--out");
    } else if (arg == "--data-dir") {
      options.dataDir = value("--data-dir");
    } else if (arg == "--printer") {
      options.printer = value("--printer");
    } else if (arg == "--paper") {
      const std::string name = value("--paper");
      options.paper = paperNamed(name);
      // An empty paper stands for the system's default, so an unknown name must be refused here or
      // it would silently pass as no choice.
      if (!options.paper) throw UsageError("--paper takes letter or a4, not '" + name + "'");
    } else if (arg == "--dump-dir") {
      options.dumpDir = value("--dump-dir");
    } else {
      throw UsageError("unknown option '" + arg + "' (see --help)");
    }
  }
  return options;
}

// Checks run in order and the first failure is the one reported. The window check applies when the
// host is named sdl; an empty host passes without it.
void checkCommandLine(const Options& options) {
  if (options.host == "headless" && (options.keys.empty() || options.outDir.empty())) {
    throw UsageError("--headless needs --keys SCRIPT and --out DIR");
  }
  requireWritableFolder(options.dataDir, "data folder");
  if (options.host == "headless") return;  // its screen dumps go into the output folder
  requireWritableFolder(options.dumpDir, "screen dump folder");
  if (options.host == "sdl") {
    if (const auto why = whyNoWindow()) throw UsageError("cannot open a window: " + *why);
  }
}

std::string usageText() {
  // The current folder may have been removed while the shell stands in it. With the error code the
  // path is then empty and help still prints, where the other form would throw.
  std::error_code ec;
  const std::string here = shownText(std::filesystem::current_path(ec).string());
  return "Usage: jkcal [options]\n"
         "J&K Calendar: month pages with pictures, yearly calendars and occasion lists.\n"
         "\n" +
         helpLine("--host " + hostNames("|", "|"),
                  "front end (default: a window where a display exists,") +
         "                                otherwise the terminal)\n"
         "  --headless                    same as --host headless\n"
         "  --keys SCRIPT                 headless: the key script (a file, or - for stdin)\n"
         "  --out DIR                     headless: where snapshots, events and printout go\n"
         "  --data-dir DIR                folder of the occasion files JAN..DEC\n"
         "                                (default: the current folder, " +
         here +
         ")\n"
         "  --printer DEST                file:PATH, lp, lp:QUEUE or pdf:DIR\n"
         "                                (default: headless DIR/printer.prn, otherwise pdf:.)\n"
         "  --paper letter|a4             paper for pdf: and lp printouts (default: PAPERSIZE,\n"
         "                                PAPERCONF, /etc/papersize, the locale, else letter)\n"
         "  --dump-dir DIR                folder for screen dumps, taken with F12 or PrintScreen\n"
         "                                (default: the current folder, " +
         here +
         ")\n"
         "  --version                     print the version\n"
         "  --help                        this text\n";
}

// The system is asked only when no paper was named, so --paper overrides its settings.
PaperSize chosenPaper(const Options& options) {
  if (options.paper) return *options.paper;
  return systemPaper();
}

}  // namespace jk

/*
 * Turns the arguments into Options, checks those options before a run starts, and writes the
 * --help text. parseCommandLine refuses what can be judged from an argument and its value;
 * conflicts between options and the state of the folders wait for checkCommandLine. The caller can
 * therefore answer --help and --version between the two, without any check of the folders. The
 * lists of hosts and commands in the messages and the help come from hostKinds() and commands(),
 * so a new entry there shows up here by itself. Bad input leaves as a UsageError.
 */
#include "cli/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/commands/commands.h"
#include "cli/host_kinds.h"
#include "system/display_check.h"
#include "system/shown_text.h"
#include "system/user_folders.h"

namespace jk {

namespace {

// The host kinds' names as a list: "sdl, terminal or headless", "sdl|terminal|headless".
std::string hostNames(const std::string& between, const std::string& beforeLast) {
  std::string names;
  const auto kinds = hostKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // The separator goes in front of each name but the first: with three kinds the second gets
    // `between` and the third `beforeLast`. With two kinds only `beforeLast` is used.
    if (i > 0) names += i + 1 == kinds.size() ? beforeLast : between;
    names += kinds[i].name;
  }
  return names;
}

// The error_code form makes a missing path or a failed lookup count as "not a folder", so the user
// gets this one line instead of a filesystem exception.
void requireFolder(const std::string& path, const std::string& what) {
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) {
    throw UsageError(what + " '" + cutPath(path) + "' is not a folder");
  }
}

// A folder the program saves into: found at the start rather than at the first save.
void requireWritableFolder(const std::string& path, const std::string& what, SystemCalls& calls) {
  // Asked first, so that a missing path is reported as not being a folder rather than as a
  // permission problem.
  requireFolder(path, what);
  // Creating a file in a folder takes both write and search permission, hence both bits.
  if (calls.access(path.c_str(), W_OK | X_OK) != 0) {
    throw UsageError(what + " '" + cutPath(path) + "' cannot be written: " + std::strerror(errno));
  }
}

// An option and what it does, in the columns --help uses.
std::string helpLine(const std::string& option, const std::string& what) {
  // The description starts at column 32 with at least two spaces before it. An option of 28
  // characters, such as "--host sdl|terminal|headless", makes a line of 30 and gets exactly two
  // spaces; one of 29 sends the description to the next line, indented by 32.
  constexpr std::size_t Column = 32;
  std::string line = "  " + option;
  line += line.size() + 2 <= Column ? std::string(Column - line.size(), ' ')
                                    : "\n" + std::string(Column, ' ');
  return line + what + "\n";
}

// The match is exact, lower case only; no value tells the caller to refuse the name in its own
// words.
std::optional<TerminalGraphics> terminalGraphicsNamed(const std::string& name) {
  if (name == "auto") return TerminalGraphics::Auto;
  if (name == "sixel") return TerminalGraphics::Sixel;
  if (name == "kitty") return TerminalGraphics::Kitty;
  if (name == "none") return TerminalGraphics::None;
  return std::nullopt;
}

// Whether a folder was named on the command line. The path alone cannot tell: a --data-dir that
// happens to equal the default must still win over the user's folder.
struct GivenFolders {
  bool dataDir = false;
  bool dumpDir = false;
};

// The folders the options leave unnamed become the user's: the data folder (made when it is
// missing; one the user names is never made), the pictures folder for screen dumps and the
// documents folder for PDF printouts.
void useUserFolders(Options& options, const GivenFolders& given) {
  const UserFolders folders = userFolders();
  if (!given.dataDir) {
    std::error_code ec;
    // A folder that already exists leaves `ec` clear, so only a real failure to make it is
    // refused.
    std::filesystem::create_directories(folders.data, ec);
    if (ec) {
      throw UsageError("cannot make the data folder " + folders.data.string() + ": " +
                       ec.message());
    }
    options.dataDir = folders.data.string();
  }
  // A command writes where -o says or on standard output: the folders below are the screens'.
  if (!options.command.empty()) return;
  if (!given.dumpDir) options.dumpDir = folders.pictures.string();
  // An empty printer already means that none was chosen, so it needs no flag in GivenFolders.
  if (options.printer.empty()) options.printer = "pdf:" + folders.documents.string();
}

// The commands' lines in --help.
std::string commandHelp() {
  std::string help;
  // Each help text brings its own indentation and line ends, so the texts are joined as they are,
  // in the table's order.
  for (const Command& command : commands()) help += command.help;
  return help;
}

}  // namespace

// `args` starts after the program's own name, since the first plain word is taken as the command.
// When an option is repeated the last value counts, except for --design and --ics, which collect
// every value in the order given.
Options parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  GivenFolders given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;  // the value of --option=value
    // Only long options are split, and at the first '=': "--design=MAR=NAME" becomes "--design"
    // with the value "MAR=NAME". A plain word with '=' in it stays whole, and "-o=x" ends up as an
    // unknown option.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // The value is the inline one, even when empty, or else the next argument whatever it looks
    // like, which is how "-o -" works. `i` is captured by reference, so taking the next argument
    // also keeps the loop from reading it again.
    auto value = [&]() -> std::string {
      if (inlineValue) return *inlineValue;
      if (i + 1 >= args.size()) throw UsageError(cutValue(arg) + " needs a value");
      return args[++i];
    };
    // Gives true so that it can be assigned directly, and refuses forms such as "--help=yes".
    auto flag = [&]() {
      if (inlineValue) throw UsageError(cutValue(arg) + " takes no value");
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = flag();
    } else if (arg == "--version" || arg == "-V") {
      options.version = flag();
    } else if (arg == "--headless") {
      options.host = "headless";
      // Called only for its refusal of an inline value.
      flag();
    } else if (arg == "--host") {
      options.host = value();
      if (!findHostKind(options.host)) {
        throw UsageError("--host takes " + hostNames(", ", " or ") + ", not '" +
                         cutValue(options.host) + "'");
      }
    } else if (arg == "--keys") {
      options.keys = value();
    } else if (arg == "--out") {
      options.outDir = value();
    } else if (arg == "--data-dir") {
      options.dataDir = value();
      given.dataDir = true;
    } else if (arg == "--printer") {
      options.printer = value();
    } else if (arg == "--paper") {
      const std::string name = value();
      options.paper = paperNamed(name);
      if (!options.paper)
        throw UsageError("--paper takes letter or a4, not '" + cutValue(name) + "'");
    } else if (arg == "--dump-dir") {
      options.dumpDir = value();
      given.dumpDir = true;
    } else if (arg == "--terminal-graphics") {
      const std::string name = value();
      const auto graphics = terminalGraphicsNamed(name);
      if (!graphics) {
        throw UsageError("--terminal-graphics takes auto, sixel, kitty or none, not '" + name +
                         "'");
      }
      options.terminalGraphics = *graphics;
    } else if (arg == "--user-dirs") {
      options.userDirs = flag();
    } else if (arg == "-o" || arg == "--output") {
      options.output = value();
      // Later checks read an empty output as "no -o given", so "--output=" has to be refused here
      // or it would pass unnoticed.
      if (options.output.empty()) {
        throw UsageError(arg + " needs a file name (- for standard output)");
      }
    } else if (arg == "--design") {
      options.designs.push_back(value());
    } else if (arg == "--from") {
      options.from = value();
    } else if (arg == "--monday") {
      options.monday = flag();
    } else if (arg == "--format") {
      options.format = value();
      if (options.format != "png" && options.format != "pdf") {
        throw UsageError("--format takes png or pdf, not '" + cutValue(options.format) + "'");
      }
    } else if (arg == "--occasions") {
      options.occasions = flag();
    } else if (arg == "--ics") {
      options.ics.push_back(value());
    } else if (arg == "--crlf") {
      options.crlf = flag();
    } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
      // A lone "-" and a dash followed by a digit do not come here: they count as plain words, so
      // "-5" can reach a command as an operand.
      throw UsageError("unknown option '" + cutValue(arg) + "' (see --help)");
    } else if (!options.command.empty()) {
      options.operands.push_back(arg);  // a negative year too, refused by its command
    } else if (findCommand(arg)) {
      // Only the first plain word is looked up as a command; the branch above takes the later ones
      // as operands, even one that spells a command's name.
      options.command = arg;
    } else {
      throw UsageError("unknown command '" + cutValue(arg) + "' (" + commandNames() + ")");
    }
  }
  // Done after the loop, so that a --data-dir or a command standing after --user-dirs still
  // counts.
  if (options.userDirs) useUserFolders(options, given);
  return options;
}

// A run with a command and a run at the screens need different things: the first branch ends the
// check for commands, and everything below it is for the screens.
void checkCommandLine(const Options& options, SystemCalls* systemCalls) {
  PosixCalls posixCalls;
  SystemCalls& calls = systemCalls ? *systemCalls : posixCalls;
  if (!options.command.empty()) {
    if (!options.host.empty() || !options.keys.empty() || !options.outDir.empty()) {
      throw UsageError(options.command + " runs without a host: no --host, --keys or --out");
    }
    const Command* command = findCommand(options.command);
    // The data folder is checked only as far as the command uses it: import must be able to write
    // there, sheet and export need it to exist, and so does a command given --occasions. The
    // others run even when the folder is missing.
    const auto data = command ? command->data : Command::DataUse::None;
    if (data == Command::DataUse::Writes) {
      requireWritableFolder(options.dataDir, "data folder", calls);
    } else if (data == Command::DataUse::Reads || options.occasions) {
      requireFolder(options.dataDir, "data folder");
    }
    return;
  }
  // These options mean nothing at the screens and are refused rather than ignored. --paper and
  // --printer are not among them, because printouts from the screens use them too.
  if (!options.output.empty() || !options.designs.empty() || options.occasions || options.crlf ||
      !options.format.empty() || !options.from.empty() || options.monday || !options.ics.empty()) {
    throw UsageError(
        "-o, --format, --design, --from, --monday, --occasions, --ics and --crlf belong to a "
        "command (see --help)");
  }
  if (options.host == "headless" && (options.keys.empty() || options.outDir.empty())) {
    throw UsageError("--headless needs --keys SCRIPT and --out DIR");
  }
  // Needed by every host, headless included, since the program saves its month files there.
  requireWritableFolder(options.dataDir, "data folder", calls);
  if (options.host == "headless") return;  // its screen dumps go into the output folder
  requireWritableFolder(options.dumpDir, "screen dump folder", calls);
  if (options.host == "sdl") {
    // Asked only when the window was named: without --host, a missing display is no error, because
    // the terminal is used instead.
    if (const auto why = whyNoWindow()) throw UsageError("cannot open a window: " + *why);
  }
}

std::string usageText() {
  // When the current folder cannot be told, the error_code form gives an empty path instead of
  // throwing, so --help still prints.
  std::error_code ec;
  const std::string here = shownText(std::filesystem::current_path(ec).string());
  // The option lines written out by hand keep to the column that helpLine uses; the --host line
  // goes through helpLine because its length depends on the host kinds.
  return "Usage: jkcal [options]            the program at its screens\n"
         "       jkcal COMMAND ... [options]  a calendar straight to a file or printer\n"
         "J&K Calendar: month pages with pictures, yearly calendars and occasion lists.\n"
         "\n"
         "Commands:\n" +
         commandHelp() +
         "\n"
         "Options (--option value or --option=value):\n" +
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
         "  --paper letter|a4             paper for PDF and lp printouts (default: PAPERSIZE,\n"
         "                                PAPERCONF, /etc/papersize, the locale, else letter)\n"
         "  --dump-dir DIR                folder for screen dumps (default: the current\n"
         "                                folder, " +
         here +
         ")\n"
         "  -o -, --format png|pdf        a command's page or printout on standard output\n"
         "  --monday                      year, month, calendar: weeks begin on Monday\n"
         "  --terminal-graphics auto|sixel|kitty|none\n"
         "                                how the terminal shows pictures: as it answers when\n"
         "                                asked (default), as sixel or kitty images, or as text\n"
         "  --user-dirs                   keep the files in the user's folders, as the desktop\n"
         "                                starts it: occasion files in $XDG_DATA_HOME/jkcal,\n"
         "                                screen dumps in Pictures, PDF printouts in Documents\n"
         "  -V, --version                 print the version\n"
         "  -h, --help                    this text\n"
         "\n"
         "Keys in the window: F11 or Alt+Enter full screen; F12 or PrintScreen screen dump\n"
         "(F12 in the terminal).\n"
         "Exit status: 0 normal end, 1 after the error screen, 2 bad command line, script or\n"
         "command input, or an output that cannot be written.\n";
}

}  // namespace jk

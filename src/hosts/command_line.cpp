#include "hosts/command_line.h"

#include <filesystem>

#include "hosts/printing/system_paper.h"

namespace jk {

Options parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
      if (options.host != "sdl" && options.host != "terminal" && options.host != "headless") {
        throw UsageError("--host takes sdl, terminal or headless, not '" + options.host + "'");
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
      if (!options.paper) throw UsageError("--paper takes letter or a4, not '" + name + "'");
    } else if (arg == "--dump-dir") {
      options.dumpDir = value("--dump-dir");
    } else {
      throw UsageError("unknown option '" + arg + "' (see --help)");
    }
  }
  if (options.host == "headless" && (options.keys.empty() || options.outDir.empty())) {
    throw UsageError("--headless needs --keys SCRIPT and --out DIR");
  }
  return options;
}

std::string usageText() {
  std::error_code ec;
  const std::string here = std::filesystem::current_path(ec).string();
  return "Usage: jkcal [options]\n"
         "J&K Calendar: month pages with pictures, yearly calendars and occasion lists.\n"
         "\n"
         "  --host sdl|terminal|headless  front end (default: a window where a display exists,\n"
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

PaperSize chosenPaper(const Options& options) {
  if (options.paper) return *options.paper;
  return systemPaper();
}

}  // namespace jk

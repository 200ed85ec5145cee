#include "cli/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/commands/commands.h"
#include "cli/name_list.h"
#include "cli/option_table.h"
#include "system/display_check.h"
#include "system/shown_text.h"
#include "system/user_folders.h"

namespace jk {

namespace {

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

// An option as the command line gives it: its row, the name typed and its value.
struct GivenOption {
  const OptionRow* row;
  std::string typed;
  std::string value;
};

bool given(const std::vector<GivenOption>& options, std::string_view name) {
  for (const GivenOption& option : options) {
    if (option.row->name == name) return true;
  }
  return false;
}

// Every option the run does not take is refused, naming the runs that do take it.
void refuseOptionsNotTaken(const std::string& command, const std::vector<GivenOption>& options) {
  for (const GivenOption& option : options) {
    if (takesOption(command, *option.row)) continue;
    std::vector<std::string_view> takers = optionTakers(*option.row);
    if (command.empty()) {
      throw UsageError(option.typed + " belongs to a command: " + nameList(takers, "or"));
    }
    for (std::string_view& taker : takers) {
      if (taker.empty()) taker = "jkcal without a command";
    }
    throw UsageError(command + " takes no " + option.typed + " (" + nameList(takers, "and") +
                     (takers.size() == 1 ? " does)" : " do)"));
  }
}

// Each option sets what it asks for, in the order given; a refused value is quoted cut short.
void setOptions(Options& options, const std::vector<GivenOption>& given) {
  for (const GivenOption& option : given) {
    const std::string refused = option.row->set(options, option.value);
    if (refused.empty()) continue;
    std::string why = option.typed + " " + refused;
    if (!option.value.empty()) why += ", not '" + cutValue(option.value) + "'";
    throw UsageError(why);
  }
}

// The folders the options leave unnamed become the user's: the data folder (made when it is
// missing; one the user names is never made), the pictures folder for screen dumps and the
// documents folder for PDF printouts.
void useUserFolders(Options& options, const std::vector<GivenOption>& given) {
  const UserFolders folders = userFolders();
  if (!jk::given(given, "--data-dir")) {
    std::error_code ec;
    std::filesystem::create_directories(folders.data, ec);
    if (ec) {
      throw UsageError("cannot make the data folder " + folders.data.string() + ": " +
                       ec.message());
    }
    options.dataDir = folders.data.string();
  }
  // A command writes where -o says or on standard output: the folders below are the screens'.
  if (!options.command.empty()) return;
  if (!jk::given(given, "--dump-dir")) options.dumpDir = folders.pictures.string();
  if (options.printer.empty()) options.printer = "pdf:" + folders.documents.string();
}

bool isOption(const std::string& arg) {
  // "-" alone is standard input or output, and "-1987" a negative year (refused by its command).
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

}  // namespace

Options parseCommandLine(const std::vector<std::string>& args) {
  Options options;
  std::vector<GivenOption> givenOptions;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!isOption(arg)) {
      if (!options.command.empty()) {
        options.operands.push_back(arg);
      } else if (findCommand(arg)) {
        options.command = arg;
      } else {
        throw UsageError("unknown command '" + cutValue(arg) + "' (" + commandNames() + ")");
      }
      continue;
    }
    GivenOption option{nullptr, arg, ""};
    std::optional<std::string> inlineValue;  // the value of --option=value
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      option.typed.resize(eq);
    }
    option.row = findOption(option.typed);
    if (!option.row)
      throw UsageError("unknown option '" + cutValue(option.typed) + "' (see --help)");
    if (option.row->value.empty() && inlineValue) {
      throw UsageError(option.typed + " takes no value");
    }
    if (!option.row->value.empty()) {
      if (!inlineValue && i + 1 >= args.size()) throw UsageError(option.typed + " needs a value");
      option.value = inlineValue ? *inlineValue : args[++i];
    }
    givenOptions.push_back(std::move(option));
  }
  refuseOptionsNotTaken(options.command, givenOptions);
  setOptions(options, givenOptions);
  if (options.userDirs) useUserFolders(options, givenOptions);
  return options;
}

void checkCommandLine(const Options& options, SystemCalls* systemCalls) {
  PosixCalls posixCalls;
  SystemCalls& calls = systemCalls ? *systemCalls : posixCalls;
  if (!options.command.empty()) {
    const Command* command = findCommand(options.command);
    const auto data = command ? command->data : Command::DataUse::None;
    if (data == Command::DataUse::Writes) {
      requireWritableFolder(options.dataDir, "data folder", calls);
    } else if (data == Command::DataUse::Reads || options.occasions) {
      requireFolder(options.dataDir, "data folder");
    }
    return;
  }
  if (options.host == "headless" && (options.keys.empty() || options.outDir.empty())) {
    throw UsageError("--headless needs --keys SCRIPT and --out DIR");
  }
  requireWritableFolder(options.dataDir, "data folder", calls);
  if (options.host == "headless") return;  // its screen dumps go into the output folder
  requireWritableFolder(options.dumpDir, "screen dump folder", calls);
  if (options.host == "sdl") {
    if (const auto why = whyNoWindow()) throw UsageError("cannot open a window: " + *why);
  }
}

}  // namespace jk

/*
 * Recognises a command such as "year" on the command line and reads its operands and options. The
 * work takes two calls: commandNameIndex finds where the name stands, and parseCommandArguments
 * then reads the words on both sides of it. The second relies on the index from the first, because
 * the words skipped there are the ones it reads as options with their values. Option values stay
 * as text here.
 */
#include "hosts/commands/command_arguments.h"

#include "hosts/command_line.h"

namespace jk {

namespace {

bool isCommandName(const std::string& word) {
  return word == "year" || word == "month" || word == "sheet" || word == "designs";
}

bool takesValue(const std::string& option) {
  return option == "--data-dir" || option == "--printer" || option == "--paper";
}

}  // namespace

std::optional<std::size_t> commandNameIndex(const std::vector<std::string>& args) {
  std::size_t i = 0;
  while (i < args.size()) {
    const std::string& arg = args[i];
    if (takesValue(arg)) {
      // Steps over the option and its value, so a folder called year is not taken for the command.
      // In --data-dir DIR sheet MAR, i goes from 0 to 2 and finds sheet. If the value is missing,
      // i passes the end, hence the range test below.
      i += 2;
    } else if (takesValue(arg.substr(0, arg.find('=')))) {
      ++i;
    } else {
      break;
    }
  }
  if (i < args.size() && isCommandName(args[i])) return i;
  return std::nullopt;
}

CommandArguments parseCommandArguments(const std::vector<std::string>& args, std::size_t at) {
  CommandArguments parsed;
  parsed.command = args.at(at);
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i == at) continue;
    std::string arg = args[i];
    std::string inlineValue;
    bool hasInline = false;
    // Only words with two dashes are split, at the first equals sign: --output=a=b gives the value
    // a=b.
    if (arg.rfind("--", 0) == 0) {
      if (const auto eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg.resize(eq);
        hasInline = true;
      }
    }
    auto value = [&]() -> std::string {
      if (hasInline) return inlineValue;
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    auto flag = [&]() {
      // Without this, --crlf=no would switch the option on.
      if (hasInline) throw UsageError(arg + " takes no value");
      return true;
    };
    if (arg == "-o" || arg == "--output") {
      parsed.output = value();
    } else if (arg == "--printer") {
      parsed.printer = value();
    } else if (arg == "--design") {
      parsed.design = value();
    } else if (arg == "--paper") {
      parsed.paper = value();
    } else if (arg == "--data-dir") {
      parsed.dataDir = value();
    } else if (arg == "--occasions") {
      parsed.occasions = flag();
    } else if (arg == "--crlf") {
      // A lone dash and a dash followed by a digit are operands, so -5 is kept as a number for the
      // command to judge.
      parsed.crlf = flag();
    } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
      throw UsageError("unknown option '" + arg + "' for " + parsed.command + " (see --help)");
    } else {
      parsed.operands.push_back(arg);
    }
  }
  return parsed;
}

}  // namespace jk

/*
 * Builds one string of bash source with four functions, made from the program's own command and
 * option tables. Each function leaves its answer in a shell variable: commands, kind or options.
 * The rows are made from commands() and optionTable(), so a new command or option appears by
 * itself, but a new kind of value or operand needs its line in completionKind or operandKind.
 * Names and values are put between single quotes as they stand, so a table entry must not contain
 * a single quote.
 */
#include "cli/bash_completion.h"

#include <string_view>

#include "cli/commands/commands.h"
#include "cli/name_list.h"
#include "cli/option_table.h"

namespace jk {

namespace {

// What the script's _jkcal_complete_value takes: "file", "words letter a4", ...
std::string completionKind(const OptionRow& option) {
  switch (option.completes) {
    case Completion::None:
      return "none";
    case Completion::Words: {
      // The choices are split at the bars, letter|a4 becoming "words letter a4", so no choice can
      // hold a space itself.
      std::string words = "words " + std::string(option.value);
      for (char& c : words) {
        if (c == '|') c = ' ';
      }
      return words;
    }
    case Completion::File:
      return "file";
    case Completion::Folder:
      return "folder";
    case Completion::IcsFile:
      return "ics";
    case Completion::Design:
      return "design";
    case Completion::Month:
      return "month";
    case Completion::Printer:
      return "printer";
  }
  return "none";
}

// What completes an operand, by the name the usage line gives it.
std::string_view operandKind(std::string_view operand) {
  if (operand == "MONTH") return "month";
  if (operand == "FILE.ics") return "ics";
  return "";
}

std::string optionNames(const OptionRow& option) {
  std::string names(option.name);
  // Both spellings share one arm of the case, since a bar separates alternatives in a bash
  // pattern.
  if (!option.shortName.empty()) names = std::string(option.shortName) + " | " + names;
  return names;
}

// An empty run stands for the program started without a command.
std::string runOptions(std::string_view run) {
  std::string names;
  for (const OptionRow& option : optionTable()) {
    if (!takesOption(run, option)) continue;
    if (!names.empty()) names += ' ';
    names += option.name;
    if (!option.shortName.empty()) (names += ' ') += option.shortName;
  }
  return names;
}

}  // namespace

std::string bashCompletionTables() {
  std::string commandNames;
  for (const Command& command : commands()) {
    if (!commandNames.empty()) commandNames += ' ';
    commandNames += command.name;
  }
  std::string text =
      "# The command line's tables, as the program has them (written by make_bash_completion).\n"
      "_jkcal_commands() { commands='" +
      commandNames + "'; }\n\n";

  text +=
      "# What completes the value of the option $1 (kind=words W..., file, folder, ics, design,\n"
      "# month, printer or none); kind is empty for an option without a value.\n"
      "_jkcal_value_kind() {\n"
      "  case $1 in\n";
  for (const OptionRow& option : optionTable()) {
    if (option.value.empty()) continue;
    text += "    " + optionNames(option) + ") kind='" + completionKind(option) + "' ;;\n";
  }
  // The catch-all arm has to come last, because bash takes the first pattern that matches.
  text += "    *) kind= ;;\n  esac\n}\n\n";

  text +=
      "# The options the command $1 takes (with none, the program's): options=...\n"
      "_jkcal_options() {\n"
      "  case $1 in\n";
  for (const Command& command : commands()) {
    text +=
        "    " + std::string(command.name) + ") options='" + runOptions(command.name) + "' ;;\n";
  }
  text += "    *) options='" + runOptions("") + "' ;;\n  esac\n}\n\n";

  text +=
      "# What completes the operand $2 (from 0) of the command $1: kind=month, ics or empty.\n"
      "_jkcal_operand_kind() {\n"
      "  case $1:$2 in\n";
  for (const Command& command : commands()) {
    const std::vector<std::string_view> operands = spaceSeparated(command.operands);
    for (std::size_t index = 0; index < operands.size(); ++index) {
      const std::string_view kind = operandKind(operands[index]);
      if (kind.empty()) continue;
      // For month, whose operands are YEAR MONTH, index 1 gives "month:1) kind=month"; YEAR has no
      // kind, so month:0 falls to the last arm and leaves kind empty.
      text += "    " + std::string(command.name) + ":" + std::to_string(index) +
              ") kind=" + std::string(kind) + " ;;\n";
    }
  }
  text += "    *) kind= ;;\n  esac\n}\n\n";
  return text;
}

}  // namespace jk

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace jk {

// What follows a command's name on the command line.
struct CommandArguments {
  std::string command;                // "year", "month", "sheet" or "designs"
  std::vector<std::string> operands;  // YEAR, MONTH, ...
  std::string output;                 // -o FILE
  std::string printer;                // --printer DEST
  std::string design;                 // --design NAME
  std::string paper;                  // --paper letter|a4
  std::string dataDir = ".";
  bool occasions = false;
  bool crlf = false;
};

// Where the command's name stands on the command line: first, or after options that take a
// value (jkcal --data-dir DIR sheet MAR). Nothing when the line names no command.
std::optional<std::size_t> commandNameIndex(const std::vector<std::string>& args);

// Reads the command at that place and every option around it (--option value or
// --option=value); throws UsageError.
CommandArguments parseCommandArguments(const std::vector<std::string>& args, std::size_t at);

}  // namespace jk

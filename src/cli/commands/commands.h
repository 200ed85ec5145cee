#pragma once
#include <span>
#include <string>
#include <string_view>

#include "frontends/common/options.h"

namespace jk {

// A command (year, month, calendar, sheet, designs, import, export): no screen, the result on
// standard output, in a file or on a printer. It throws UsageError or CommandError (exit status
// 2) with a one-line reason; nothing half-written is left behind. The options it takes are
// named in the option table's rows (cli/option_table.h).
struct Command {
  std::string_view name;
  // Its operands as the usage line names them: "YEAR MONTH", "[YEAR]".
  std::string_view operands;
  // What the usage line shows after the operands: the option a run cannot do without.
  std::string_view usage;
  // What it makes, for --help, which wraps it to the screen.
  std::string_view help;
  void (*run)(const Options& options);
  // What it does with the occasion files: the data folder must be there (Reads), and be
  // writable too (Writes), before it starts.
  enum class DataUse { None, Reads, Writes };
  DataUse data = DataUse::None;
};

// Every command, in the order --help lists them: the one list the command line and the runs
// take the names from.
std::span<const Command> commands();
// The command of that name, or none.
const Command* findCommand(std::string_view name);
// The names as a sentence: "year, month, calendar, sheet, designs, import or export".
std::string commandNames();
// "jkcal month YEAR MONTH -o FILE.png|FILE.pdf|- [options]".
std::string usageLine(const Command& command);
// Refuses the run of the command the options name unless it is given from `least` to `most`
// operands, with the command's usage line.
void needOperands(const Options& options, std::size_t least, std::size_t most);

// Runs the command the options name; an unknown name is a UsageError.
void runCommand(const Options& options);

}  // namespace jk

#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/common/options.h"

namespace jk {

// What the bash completion offers for an option's value.
enum class Completion {
  None,
  Words,    // the words of the value's name: "letter|a4"
  File,     // any file or folder
  Folder,   // folders only
  IcsFile,  // iCalendar files (and folders on the way to them)
  Design,   // the picture names
  Month,    // the month names
  Printer,  // lp, lp:QUEUE, file:PATH, pdf:DIR
};

// One option of the command line. Adding an option is adding a row: parsing, the refusals,
// --help, COMMAND --help and the bash completion all come from it.
struct OptionRow {
  std::string_view name;       // "--output"
  std::string_view shortName;  // "-o", or empty
  // What the value is called in --help ("DIR", "letter|a4"); empty for an option without one.
  std::string_view value;
  // What it does, for --help, which wraps it to the screen.
  std::string_view help;
  // The runs that take it, separated by spaces: command names and "screens" (the program at
  // its screens, with no command); "all" for every run.
  std::string_view takenBy;
  // Sets in the options what the option asks for. Returns why the value is refused, as it
  // follows the option's name ("takes letter or a4"), or nothing when it is taken.
  std::string (*set)(Options& options, const std::string& value);
  Completion completes = Completion::None;
};

// The word takenBy uses for the program at its screens.
inline constexpr std::string_view ScreensRun = "screens";

// Every option, in the order --help lists them.
std::span<const OptionRow> optionTable();
// The row that has this name or short name, or none.
const OptionRow* findOption(std::string_view name);
// Whether the run takes the option: the command of that name, or with "" the program at its
// screens.
bool takesOption(std::string_view command, const OptionRow& option);
// The runs that take it, the commands in the order of their table and the program last ("").
std::vector<std::string_view> optionTakers(const OptionRow& option);
// How --help writes its names and value: "-o, --output FILE".
std::string optionSynopsis(const OptionRow& option);

}  // namespace jk

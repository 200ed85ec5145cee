#include "cli/help_text.h"

#include <filesystem>
#include <string_view>

#include "cli/option_table.h"
#include "system/shown_text.h"

namespace jk {

namespace {

constexpr std::size_t Width = 80;
// Where the text beside a command or an option begins.
constexpr std::size_t Column = 24;

// The text's words after the first line's start, wrapped at Width; the later lines start after
// `indent` spaces. A word longer than a line (a deep path) is cut where the line ends.
std::string wrapped(std::string line, std::size_t indent, std::string_view text) {
  std::string out;
  std::size_t wordsFrom = line.size();
  auto endLine = [&] {
    out += line + "\n";
    line.assign(indent, ' ');
    wordsFrom = indent;
  };
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    while (!word.empty()) {
      const bool fresh = line.size() == wordsFrom;
      const std::size_t used = line.size() + (fresh ? 0 : 1);
      const std::size_t room = used < Width ? Width - used : 0;
      if (word.size() <= room) {
        if (!fresh) line += ' ';
        line += word;
        word = {};
      } else if (fresh && room > 0) {
        line += word.substr(0, room);
        word.remove_prefix(room);
        endLine();
      } else {
        endLine();
      }
    }
  }
  if (line.size() > wordsFrom || out.empty()) endLine();
  return out;
}

// A command or an option at the left and what it does beside it.
std::string entry(const std::string& left, std::string_view text) {
  std::string line = "  " + left;
  std::string out;
  if (line.size() + 2 > Column) {
    out = line + "\n";
    line.clear();
  }
  line.resize(Column, ' ');
  return out + wrapped(line, Column, text);
}

std::string commandEntry(const Command& command) {
  std::string left(command.name);
  if (!command.operands.empty()) (left += ' ') += command.operands;
  return entry(left, command.help);
}

// Before the option's help in jkcal --help: the runs that take it, when not every run does.
std::string takersLabel(const OptionRow& option) {
  const std::vector<std::string_view> takers = optionTakers(option);
  if (takers.size() == commands().size() + 1) return "";
  std::string label;
  for (std::string_view taker : takers) {
    if (!label.empty()) label += ", ";
    label += taker.empty() ? ScreensRun : taker;
  }
  return label + ": ";
}

// Where the options' "current folder" is.
std::string currentFolder() {
  std::error_code ec;
  return wrapped("", 2,
                 "The current folder: " + shownText(std::filesystem::current_path(ec).string()));
}

constexpr std::string_view OptionsHeading = "Options (--option value or --option=value):\n";

}  // namespace

std::string usageText() {
  std::string text =
      "Usage: jkcal [options]              the program at its screens\n"
      "       jkcal COMMAND ... [options]  a calendar straight to a file or printer\n"
      "       jkcal COMMAND --help         the command's operands and options\n"
      "J&K Calendar: month pages with pictures, yearly calendars and occasion lists.\n"
      "\n"
      "Commands:\n";
  for (const Command& command : commands()) text += commandEntry(command);
  text += "\n";
  text += OptionsHeading;
  for (const OptionRow& option : optionTable()) {
    text += entry(optionSynopsis(option), takersLabel(option) + std::string(option.help));
  }
  text += currentFolder();
  text += "\n";
  text += wrapped("", 0,
                  "Keys in the window: F11 or Alt+Enter full screen; F12 or PrintScreen screen "
                  "dump (F12 in the terminal).");
  text += wrapped("", 0,
                  "Exit status: 0 normal end, 1 after the error screen, 2 bad command line, "
                  "script or command input, or an output that cannot be written.");
  return text;
}

std::string commandHelpText(const Command& command) {
  std::string text = wrapped("", 7, "Usage: " + usageLine(command));
  text += wrapped("  ", 2, command.help);
  text += "\n";
  text += OptionsHeading;
  for (const OptionRow& option : optionTable()) {
    if (takesOption(command.name, option)) text += entry(optionSynopsis(option), option.help);
  }
  return text + currentFolder();
}

}  // namespace jk

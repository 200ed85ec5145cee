/*
 * Holds the table of command-line options and answers questions about it. Each row pairs an
 * option's names and help text with a setter that writes into Options and returns an empty string,
 * or the words of a refusal. A setter looks at the value alone, so whether the run takes the
 * option at all has to be asked separately: findOption gives the row and takesOption checks it
 * against the run. optionTakers asks the same question the other way round, trying every command
 * on one row. The rows are constant and static, so pointers and spans to them stay valid as long
 * as the program runs.
 */
#include "cli/option_table.h"

#include "cli/commands/commands.h"
#include "cli/host_kinds.h"
#include "cli/name_list.h"
#include "util/calendar_language.h"

namespace jk {

namespace {

using Taken = std::string;  // what a setter returns when it takes the value

// "en, de, ... or fi".
std::string languageCodeList() {
  std::vector<std::string_view> codes;
  for (const CalendarLanguage& language : calendarLanguages()) codes.push_back(language.code);
  return nameList(codes, "or");
}

// The match is exact and case-sensitive. An unknown name gives nullopt rather than Auto, so that
// the setter can tell a refusal from a request for "auto".
std::optional<TerminalGraphics> terminalGraphicsNamed(const std::string& name) {
  if (name == "auto") return TerminalGraphics::Auto;
  if (name == "sixel") return TerminalGraphics::Sixel;
  if (name == "kitty") return TerminalGraphics::Kitty;
  if (name == "none") return TerminalGraphics::None;
  return std::nullopt;
}

// The setters of the options that take any value, or none.
template <std::string Options::*Field>
std::string setText(Options& options, const std::string& value) {
  // Replaces what was there, so the last of several wins, and an empty value is taken like any
  // other.
  options.*Field = value;
  return Taken();
}

// For the repeatable options: each use adds to the end of the list, so the values keep the order
// of the calls.
template <std::vector<std::string> Options::*Field>
std::string addText(Options& options, const std::string& value) {
  (options.*Field).push_back(value);
  return Taken();
}

template <bool Options::*Field>
std::string setFlag(Options& options, const std::string&) {
  // The value is ignored and the flag can only be turned on: repeating the option changes nothing,
  // and --sunday does not clear what --monday set.
  options.*Field = true;
  return Taken();
}

// The fields follow OptionRow's order, and a row that stops at its setter completes nothing
// (Completion::None). The lambdas capture nothing, which is what lets them convert to the plain
// function pointer in set. The words of takenBy must equal the command names exactly: a misspelt
// one matches no run and raises no error here.
constexpr OptionRow Rows[] = {
    {"--host", "", "sdl|terminal|headless|web",
     "front end (default: a window where a display exists, otherwise the terminal)", "screens",
     [](Options& o, const std::string& v) {
       // Stored before it is checked, so a refused name stays in the options; a caller must go by
       // the returned text, not by the field.
       o.host = v;
       return findHostKind(v) ? Taken() : "takes " + hostKindNames();
     },
     Completion::Words},
    {"--headless", "", "", "same as --host headless", "screens",
     [](Options& o, const std::string&) {
       o.host = "headless";
       return Taken();
     }},
    {"--keys", "", "SCRIPT", "the headless host's key script (a file, or - for standard input)",
     "screens", setText<&Options::keys>, Completion::File},
    {"--out", "", "DIR", "where the headless host writes snapshots, events and printout", "screens",
     setText<&Options::outDir>, Completion::Folder},
    {"--data-dir", "", "DIR", "folder of the occasion files JAN..DEC (default: the current folder)",
     "all", setText<&Options::dataDir>, Completion::Folder},
    {"--printer", "", "DEST",
     "file:PATH, lp, lp:QUEUE or pdf:DIR (the screens' default: headless DIR/printer.prn, "
     "otherwise pdf:.)",
     "year calendar sheet screens", setText<&Options::printer>, Completion::Printer},
    {"--paper", "", "letter|a4",
     "paper for PDF and lp printouts (default: PAPERSIZE, PAPERCONF, /etc/papersize, the "
     "locale, else letter)",
     "year month calendar sheet screens",
     [](Options& o, const std::string& v) {
       // The lookup's result is stored either way: a refused name also wipes out the paper an
       // earlier --paper had set.
       o.paper = paperNamed(v);
       return o.paper ? Taken() : "takes letter or a4";
     },
     Completion::Words},
    {"--dump-dir", "", "DIR", "folder for screen dumps (default: the current folder)", "screens",
     setText<&Options::dumpDir>, Completion::Folder},
    {"--terminal-graphics", "", "auto|sixel|kitty|none",
     "how the terminal shows pictures: as it answers when asked (default), as sixel or kitty "
     "images, or as text",
     "screens",
     [](Options& o, const std::string& v) {
       // Looked up into a local first, so a refused name leaves the earlier setting as it was.
       const auto graphics = terminalGraphicsNamed(v);
       if (graphics) o.terminalGraphics = *graphics;
       return graphics ? Taken() : "takes auto, sixel, kitty or none";
     },
     Completion::Words},
    {"--user-dirs", "", "",
     "keep the files in the user's folders, as the desktop starts it: occasion files in "
     "$XDG_DATA_HOME/jkcal, screen dumps in Pictures, PDF printouts in Documents",
     "all", setFlag<&Options::userDirs>},
    {"--output", "-o", "FILE", "the file the command writes (- for standard output)",
     "year month calendar sheet export",
     [](Options& o, const std::string& v) {
       o.output = v;
       // Only the empty name is refused; "-" is stored as it stands, with no special treatment
       // here.
       return v.empty() ? "needs a file name (- for standard output)" : Taken();
     },
     Completion::File},
    {"--format", "", "png|pdf", "what -o - writes", "year month calendar sheet",
     [](Options& o, const std::string& v) {
       o.format = v;
       return v == "png" || v == "pdf" ? Taken() : "takes png or pdf";
     },
     Completion::Words},
    {"--design", "", "[MON=]NAME",
     "the picture, NO GRAPHICS or a name jkcal designs lists; a calendar's for every month, or "
     "with MON=NAME for one (repeatable)",
     "month calendar", addText<&Options::designs>, Completion::Design},
    {"--from", "", "MONTH", "the calendar's first month (then without the year's page)", "calendar",
     setText<&Options::from>, Completion::Month},
    {"--monday", "", "", "weeks begin on Monday", "year month calendar", setFlag<&Options::monday>},
    {"--sunday", "", "", "weeks begin on Sunday, in any language", "year month calendar",
     setFlag<&Options::sunday>},
    {"--lang", "", LanguageCodes,
     "month and weekday names in English, German, French, Spanish, Italian, Dutch, Portuguese, "
     "Swedish, Danish, Norwegian Bokmal or Finnish (default: the language LC_ALL, LC_TIME or "
     "LANG names, else English); in any but English the weeks begin on Monday",
     "year month calendar",
     [](Options& o, const std::string& v) {
       // Keeps the code as typed; the lookup below only decides whether it is known.
       o.lang = v;
       return findCalendarLanguage(v) ? Taken() : "takes " + languageCodeList();
     },
     Completion::Words},
    {"--week-numbers", "", "", "each week's ISO 8601 number beside it", "year month calendar",
     setFlag<&Options::weekNumbers>},
    {"--occasions", "", "", "the month files' NAME/DAY entries in the day boxes", "month calendar",
     setFlag<&Options::occasions>},
    {"--ics", "", "FILE",
     "an iCalendar file's events in the day boxes, after the month files' (repeatable)",
     "month calendar", addText<&Options::ics>, Completion::IcsFile},
    {"--crlf", "", "", "the printer's bytes, with CR LF line ends, rather than plain text",
     "year sheet", setFlag<&Options::crlf>},
    {"--version", "-V", "", "print the version", "all", setFlag<&Options::version>},
    {"--help", "-h", "", "this text (jkcal COMMAND --help: the command's)", "all",
     setFlag<&Options::help>},
};

}  // namespace

std::span<const OptionRow> optionTable() {
  return Rows;
}

const OptionRow* findOption(std::string_view name) {
  for (const OptionRow& row : Rows) {
    // Whole names are compared, so "--out" does not find "--output", and "--out=DIR" finds
    // nothing: a value must be split off beforehand. The test for an empty short name matters, as
    // "" would otherwise match the first row without one, --host.
    if (row.name == name || (!row.shortName.empty() && row.shortName == name)) return &row;
  }
  return nullptr;
}

bool takesOption(std::string_view command, const OptionRow& option) {
  // The program at its screens has no command name, so "" is turned into the word the rows use for
  // it.
  const std::string_view run = command.empty() ? ScreensRun : command;
  for (std::string_view word : spaceSeparated(option.takenBy)) {
    // Compares word by word. With --printer's "year calendar sheet screens", "year" and "" are
    // taken while "month" is not.
    if (word == "all" || word == run) return true;
  }
  return false;
}

std::vector<std::string_view> optionTakers(const OptionRow& option) {
  std::vector<std::string_view> takers;
  for (const Command& command : commands()) {
    if (takesOption(command.name, option)) takers.push_back(command.name);
  }
  // Added as "" and not as "screens", so each entry can be passed back to takesOption. For --out,
  // which lists only "screens", this is the sole entry.
  if (takesOption("", option)) takers.push_back("");
  return takers;
}

std::string optionSynopsis(const OptionRow& option) {
  std::string synopsis;
  // The inner += returns synopsis itself, so both pieces are appended in place. Without a short
  // name nothing stands in for it: --printer gives "--printer DEST", and --headless, with no value
  // either, just its name.
  if (!option.shortName.empty()) (synopsis += option.shortName) += ", ";
  synopsis += option.name;
  if (!option.value.empty()) (synopsis += ' ') += option.value;
  return synopsis;
}

}  // namespace jk

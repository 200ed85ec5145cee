/*
 * Holds the table of the program's commands and the functions most of them run. runCommand finds
 * the row named in the options and calls its function, which checks operands and options first,
 * gathers them into a request, and then has the page drawn and delivered. The same table feeds the
 * usage lines, the list of names in error messages and the shell completion, so a command is added
 * or renamed in one place. Bad input throws UsageError, and failures of the platform or of an ICS
 * file leave runCommand as CommandError.
 */
#include "cli/commands/commands.h"

#include <ctime>
#include <memory>

#include "app/calendar_products.h"
#include "cli/command_line.h"
#include "cli/commands/calendar_output.h"
#include "cli/commands/calendar_style_options.h"
#include "cli/commands/command_error.h"
#include "cli/commands/command_output.h"
#include "cli/commands/day_entries.h"
#include "cli/commands/ics_commands.h"
#include "cli/commands/month_output.h"
#include "cli/commands/output_file.h"
#include "cli/commands/printed_output.h"
#include "cli/name_list.h"
#include "frontends/common/printed_bytes.h"
#include "platform/failure.h"
#include "system/disk_file_store.h"
#include "system/ics_calendar.h"
#include "system/shown_text.h"

namespace jk {

namespace {

int yearOperand(const std::string& text) {
  const std::string range =
      std::to_string(FirstCalendarYear) + " to " + std::to_string(LastCalendarYear);
  int year = 0;
  // Text longer than four characters starts out refused, so no sum is built from it and year
  // cannot pass 9999. For 1987 the sum grows 1, 19, 198, 1987; a sign or letter turns digits off
  // for the rest of the loop.
  bool digits = !text.empty() && text.size() <= 4;
  for (char c : text) {
    digits = digits && c >= '0' && c <= '9';
    if (digits) year = year * 10 + (c - '0');
  }
  if (!digits || year < FirstCalendarYear || year > LastCalendarYear) {
    throw UsageError("year '" + cutValue(text) + "' is not a whole number from " + range);
  }
  return year;
}

// This year in the local time zone, as `cal` takes it.
int thisYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || !::localtime_r(&now, &local)) {
    throw CommandError("cannot tell this year from the clock: give YEAR");
  }
  // tm_year counts from 1900, so 124 means 2024.
  return local.tm_year + 1900;
}

int monthOperand(const std::string& text) {
  if (auto month = monthNamed(text)) return *month;
  throw UsageError("month '" + cutValue(text) +
                   "' is not a month: 1 to 12, a name such as March, or its first three letters");
}

int designOption(const std::string& name) {
  // An empty name means no picture, so --design MAR= takes the picture away from March alone.
  if (name.empty()) return noGraphicsSlot();
  if (auto slot = designNamed(name)) return *slot;
  throw UsageError("picture '" + cutValue(name) +
                   "' is not in the list: NO GRAPHICS or a name that jkcal designs lists");
}

void runYear(const Options& a) {
  needOperands(a, 0, 1);
  // The clock's year goes through yearOperand too, so a clock outside the calendar's range is
  // refused like a typed year.
  const int year = yearOperand(a.operands.empty() ? std::to_string(thisYear()) : a.operands[0]);
  const CalendarStyle style = calendarStyle(a);
  deliverPrintout(a, printedBytes([year, &style](Printer& printer) {
                    printYearCalendar(printer, year, style);
                  }),
                  ClosingFeeds::Keep, yearCalendarText(year, style));
}

// The month files' entries when --occasions asks for them, and what the other sources give.
struct DayEntrySources {
  // Null without --occasions. The requests keep a bare pointer to this store, so the
  // DayEntrySources must outlive the drawing.
  std::unique_ptr<DiskFileStore> occasions;
  DayEntrySource more;
};

DayEntrySources dayEntrySources(const Options& a, MonthSpan shown) {
  DayEntrySources sources;
  if (a.occasions) sources.occasions = std::make_unique<DiskFileStore>(a.dataDir);
  sources.more = moreDayEntries(a, shown);
  return sources;
}

void runMonth(const Options& a) {
  needOperands(a, 2, 2);
  MonthPageRequest request;
  request.year = yearOperand(a.operands[0]);
  request.month = monthOperand(a.operands[1]);
  request.designSlot = noGraphicsSlot();
  for (const std::string& design : a.designs) {
    if (design.find('=') != std::string::npos) {
      throw UsageError("month takes --design NAME; MON=NAME is for calendar");
    }
    // Each name is checked, even one that a later --design replaces; the last one counts.
    request.designSlot = designOption(design);
  }
  request.style = calendarStyle(a);
  // Settled before the entries are gathered, so that a refused -o costs no reading.
  const OutputKind kind = monthOutput(a);
  const DayEntrySources sources = dayEntrySources(a, {request.year, request.month, 1});
  request.occasions = sources.occasions.get();
  if (sources.more) request.moreEntries = sources.more(request.year, request.month);
  // The screen is too large for the stack of a program short of memory (see monthPageBytes).
  const auto screen = std::make_unique<Screen>();
  sayHiddenEntries(drawMonthCalendar(*screen, request));
  writeRequestedOutput(a.output, monthPageBytes(kind, *screen, chosenPaper(a)));
}

// --design NAME for every month, MON=NAME for one; later ones change what earlier ones set.
void chooseDesigns(const Options& a, std::array<int, 12>& slots) {
  for (const std::string& design : a.designs) {
    const auto eq = design.find('=');
    if (eq == std::string::npos) {
      // This overwrites months set earlier: MAR=NAME followed by a plain name loses March's own
      // picture, while the other order keeps it.
      slots.fill(designOption(design));
      continue;
    }
    const std::string month = design.substr(0, eq);
    const auto m = monthNamed(month);
    if (!m) {
      throw UsageError("--design " + cutValue(design) + ": '" + cutValue(month) +
                       "' is not a month: JAN to DEC, a month's name or 1 to 12");
    }
    // Months count from 1 and slots from 0, so MAR, month 3, sets slots[2].
    slots[static_cast<std::size_t>(*m - 1)] = designOption(design.substr(eq + 1));
  }
}

void runCalendar(const Options& a) {
  needOperands(a, 1, 1);
  CalendarRequest calendar;
  calendar.year = yearOperand(a.operands[0]);
  if (!a.from.empty()) {
    const auto from = monthNamed(a.from);
    if (!from) {
      throw UsageError("--from '" + cutValue(a.from) +
                       "' is not a month: 1 to 12, a name such as September, or its first three "
                       "letters");
    }
    calendar.firstMonth = *from;
    // Twelve months from any month but January reach into the next year, so the last year can
    // start with January alone.
    if (calendar.firstMonth > 1 && calendar.year == LastCalendarYear) {
      throw UsageError("--from " + cutValue(a.from) + " runs into " +
                       std::to_string(LastCalendarYear + 1) + ": the calendars end with " +
                       std::to_string(LastCalendarYear));
    }
  }
  // The seasonal pictures are the starting point; chooseDesigns must come after, or it would be
  // overwritten.
  calendar.designSlots = seasonalDesigns();
  chooseDesigns(a, calendar.designSlots);
  calendar.style = calendarStyle(a);
  // A destination that cannot be used is refused here, before the entries are gathered or a page
  // is made.
  const CalendarOutput output = calendarOutput(a);
  const DayEntrySources sources = dayEntrySources(a, {calendar.year, calendar.firstMonth, 12});
  calendar.occasions = sources.occasions.get();
  calendar.moreEntries = sources.more;
  // The yearly page comes first in a calendar of the whole year, not in one from another month.
  std::string yearBytes;
  // The test is whether --from was given, not which month it names: --from JAN covers the same
  // twelve months but has no yearly page. Empty bytes tell writeCalendar to leave it out.
  if (a.from.empty()) {
    yearBytes = printedBytes([&calendar](Printer& printer) {
      printYearCalendar(printer, calendar.year, calendar.style);
    });
  }
  writeCalendar(a, output, yearBytes, calendarMonthPages(calendar));
}

void runSheet(const Options& a) {
  needOperands(a, 1, 1);
  const int month = monthOperand(a.operands[0]);
  DiskFileStore files(a.dataDir);
  // The whole sheet is made first, so that a bad month file prints nothing.
  deliverPrintout(a, printedBytes([&files, month](Printer& printer) {
                    printMonthOccasionSheet(printer, files, month);
                  }),
                  ClosingFeeds::DropFromText);
}

void runDesigns(const Options& a) {
  needOperands(a, 0, 0);
  std::string names;
  for (std::string_view name : designNames()) (names += name) += '\n';
  writeStandardOutput(names);
}

// A row gives the name, operands, further usage, help text, function and use of the data folder.
// checkCommandLine requires an existing folder for Reads and a writable one for Writes; month and
// calendar give neither, as they need the folder just with --occasions. The operand words are more
// than help: shell completion matches MONTH and FILE.ics by spelling. The years in the help text
// are written out, so they have to follow any change of FirstCalendarYear or LastCalendarYear.
constexpr Command Commands[] = {
    {"year", "[YEAR]", "",
     "the yearly calendar (1810-2380, default this year) as text, -o FILE.pdf|FILE.txt or on "
     "--printer",
     runYear},
    {"month", "YEAR MONTH", "-o FILE.png|FILE.pdf|-",
     "the month page (MONTH 1-12, March or Mar), with --occasions and --ics the day boxes "
     "filled in",
     runMonth},
    {"calendar", "YEAR", "-o FILE.pdf|DIR|- | --printer DEST",
     "the year's page and its twelve month pages, as one PDF (written or printed) or a PNG a "
     "month into a folder",
     runCalendar},
    {"sheet", "MONTH", "",
     "the month's occasion sheet as text, -o FILE.pdf|FILE.txt or on --printer", runSheet,
     Command::DataUse::Reads},
    {"designs", "", "", "the picture names, one a line", runDesigns},
    {"import", "FILE.ics", "", "adds the file's yearly all-day events to the month files",
     runImport, Command::DataUse::Writes},
    {"export", "", "[-o FILE.ics]", "the month files' entries as yearly all-day events", runExport,
     Command::DataUse::Reads},
};

}  // namespace

std::span<const Command> commands() {
  return Commands;
}

// The pointer leads into the constant table, so it stays valid for the whole run. An empty or
// unknown name gives null, which callers have to test.
const Command* findCommand(std::string_view name) {
  for (const Command& command : Commands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

std::string commandNames() {
  std::vector<std::string_view> names;
  for (const Command& command : Commands) names.push_back(command.name);
  return nameList(names, "or");
}

std::string usageLine(const Command& command) {
  std::string line = "jkcal " + std::string(command.name);
  // Empty parts are skipped together with their space: sheet gives "jkcal sheet MONTH [options]".
  if (!command.operands.empty()) (line += ' ') += command.operands;
  if (!command.usage.empty()) (line += ' ') += command.usage;
  return line + " [options]";
}

void needOperands(const Options& a, std::size_t least, std::size_t most) {
  // Both bounds are included: 0 and 1 let year go without its operand, 2 and 2 make month take
  // exactly two.
  if (a.operands.size() >= least && a.operands.size() <= most) return;
  const Command* command = findCommand(a.command);
  throw UsageError("usage: " + (command ? usageLine(*command) : "jkcal " + a.command) +
                   " (see jkcal " + a.command + " --help)");
}

void runCommand(const Options& a) {
  const Command* command = findCommand(a.command);
  if (!command)
    throw UsageError("unknown command '" + cutValue(a.command) + "' (" + commandNames() + ")");
  // The two kinds of failure become CommandError, a runtime_error, which runJkcal reports as one
  // line. A UsageError passes through unchanged.
  try {
    command->run(a);
  } catch (const PlatformFailure& failure) {
    throw CommandError(failure.what());
  } catch (const IcsError& error) {
    throw CommandError(error.what());
  }
}

}  // namespace jk

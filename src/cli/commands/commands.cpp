#include "cli/commands/commands.h"

#include "app/calendar_products.h"
#include "cli/command_line.h"
#include "cli/commands/command_error.h"
#include "cli/commands/command_printer.h"
#include "cli/commands/month_output.h"
#include "cli/commands/output_file.h"
#include "cli/commands/printed_output.h"
#include "platform/failure.h"
#include "system/disk_file_store.h"

namespace jk {

namespace {

void needOperands(const Options& a, std::size_t count, const char* usage) {
  if (a.operands.size() != count) {
    throw UsageError(std::string("usage: jkcal ") + usage + " (see --help)");
  }
}

int yearOperand(const std::string& text) {
  const std::string range =
      std::to_string(FirstCalendarYear) + " to " + std::to_string(LastCalendarYear);
  int year = 0;
  bool digits = !text.empty() && text.size() <= 4;
  for (char c : text) {
    digits = digits && c >= '0' && c <= '9';
    if (digits) year = year * 10 + (c - '0');
  }
  if (!digits || year < FirstCalendarYear || year > LastCalendarYear) {
    throw UsageError("year '" + text + "' is not a whole number from " + range);
  }
  return year;
}

int monthOperand(const std::string& text) {
  if (auto month = monthNamed(text)) return *month;
  throw UsageError("month '" + text +
                   "' is not a month: 1 to 12, a name such as March, or its first three letters");
}

int designOption(const std::string& name) {
  if (name.empty()) return noGraphicsSlot();
  if (auto slot = designNamed(name)) return *slot;
  throw UsageError("picture '" + name +
                   "' is not in the list: NO GRAPHICS or a name that jkcal designs lists");
}

void refuseOptions(const Options& a, bool output, bool printer, bool design) {
  if (!output && !a.output.empty()) throw UsageError(a.command + " takes no -o");
  if (!printer && !a.printer.empty()) throw UsageError(a.command + " takes no --printer");
  if (!design && (!a.design.empty() || a.occasions)) {
    throw UsageError(a.command + " takes no --design or --occasions");
  }
}

void runYear(const Options& a) {
  needOperands(a, 1, "year YEAR [--crlf] [-o FILE.pdf|FILE.txt | --printer DEST]");
  refuseOptions(a, true, true, false);
  const int year = yearOperand(a.operands[0]);
  deliverPrintout(a, printedBytes([year](Printer& printer) { printYearCalendar(printer, year); }));
}

void runMonth(const Options& a) {
  needOperands(a, 2, "month YEAR MONTH -o FILE.png|FILE.pdf [--design NAME] [--occasions]");
  refuseOptions(a, true, false, true);
  MonthPageRequest request;
  request.year = yearOperand(a.operands[0]);
  request.month = monthOperand(a.operands[1]);
  request.designSlot = designOption(a.design);
  if (a.output.empty()) throw UsageError("month needs -o FILE.png or -o FILE.pdf");
  checkMonthOutput(a.output);
  DiskFileStore occasions(a.dataDir);
  if (a.occasions) request.occasions = &occasions;
  Screen screen;
  drawMonthCalendar(screen, request);
  writeMonthPage(a.output, screen, chosenPaper(a));
}

void runSheet(const Options& a) {
  needOperands(a, 1, "sheet MONTH [--crlf] [-o FILE.pdf|FILE.txt | --printer DEST]");
  refuseOptions(a, true, true, false);
  const int month = monthOperand(a.operands[0]);
  DiskFileStore files(a.dataDir);
  // The whole sheet is made first, so that a bad month file prints nothing.
  deliverPrintout(a, printedBytes([&files, month](Printer& printer) {
                    printMonthOccasionSheet(printer, files, month);
                  }));
}

void runDesigns(const Options& a) {
  needOperands(a, 0, "designs");
  refuseOptions(a, false, false, false);
  std::string names;
  for (std::string_view name : designNames()) (names += name) += '\n';
  writeStandardOutput(names);
}

constexpr Command Commands[] = {
    {"year",
     "  year YEAR          the yearly calendar (1810-2380) as text; --crlf for the\n"
     "                     printer's bytes, -o FILE.pdf|FILE.txt, --printer DEST\n",
     runYear},
    {"month",
     "  month YEAR MONTH -o FILE.png|FILE.pdf [--design NAME] [--occasions]\n"
     "                     the month page (MONTH 1-12, March or Mar); --occasions writes\n"
     "                     the month file's NAME/DAY entries into the day boxes\n",
     runMonth},
    {"sheet", "  sheet MONTH        the month's occasion sheet; -o FILE.pdf|FILE.txt, --printer\n",
     runSheet, true},
    {"designs", "  designs            the picture names, one a line\n", runDesigns},
};

}  // namespace

std::span<const Command> commands() {
  return Commands;
}

const Command* findCommand(std::string_view name) {
  for (const Command& command : Commands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

std::string commandNames() {
  std::string names;
  const std::size_t count = std::size(Commands);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) names += i + 1 == count ? " or " : ", ";
    names += Commands[i].name;
  }
  return names;
}

void runCommand(const Options& a) {
  const Command* command = findCommand(a.command);
  if (!command) throw UsageError("unknown command '" + a.command + "' (" + commandNames() + ")");
  try {
    command->run(a);
  } catch (const PlatformFailure& failure) {
    throw CommandError(failure.what());
  }
}

}  // namespace jk

#include "cli/commands/commands.h"

#include "app/calendar_products.h"
#include "cli/command_line.h"
#include "cli/commands/command_error.h"
#include "cli/commands/command_printer.h"
#include "cli/commands/day_entries.h"
#include "cli/commands/ics_commands.h"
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
  if (!design && (!a.design.empty() || a.occasions || !a.ics.empty())) {
    throw UsageError(a.command + " takes no --design, --occasions or --ics");
  }
}

void runYear(const Options& a) {
  needOperands(a, 1, "year YEAR [--crlf] [-o FILE.pdf|FILE.txt | --printer DEST]");
  refuseOptions(a, true, true, false);
  const int year = yearOperand(a.operands[0]);
  deliverPrintout(a, printedBytes([year](Printer& printer) { printYearCalendar(printer, year); }));
}

void runMonth(const Options& a) {
  needOperands(a, 2,
               "month YEAR MONTH -o FILE.png|FILE.pdf [--design NAME] [--occasions] [--ics FILE]");
  refuseOptions(a, true, false, true);
  MonthPageRequest request;
  request.year = yearOperand(a.operands[0]);
  request.month = monthOperand(a.operands[1]);
  request.designSlot = designOption(a.design);
  if (a.output.empty()) throw UsageError("month needs -o FILE.png or -o FILE.pdf");
  checkMonthOutput(a.output);
  DayEntries entries(a);
  entries.fill(request);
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

}  // namespace

void runCommand(const Options& a) {
  try {
    if (a.command == "year") return runYear(a);
    if (a.command == "month") return runMonth(a);
    if (a.command == "sheet") return runSheet(a);
    if (a.command == "import") return runImport(a);
    if (a.command == "export") return runExport(a);
    return runDesigns(a);
  } catch (const PlatformFailure& failure) {
    throw CommandError(failure.what());
  } catch (const IcsError& error) {
    throw CommandError(error.what());
  }
}

}  // namespace jk

/*
 * Prints a month's occasions as a two-column sheet, after asking on the screen. The question and
 * the progress message go to the screen, while the sheet goes line by line to the printer and is
 * closed with endJob. Both answers end in the graphics mode.
 */
#include "occasions/occasion_sheet.h"

#include <string>

namespace jk {

namespace {

constexpr int RightColumn = 40;
// Half the entries, 80 / 2 = 40 lines. RightColumn is also 40 but is a print position, so the two
// change independently.
constexpr int SheetRows = OccasionTable::Size / 2;
constexpr int ClosingLineFeeds = 82;

}  // namespace

void printOccasionSheet(Printer& printer, const OccasionMonth& month, const OccasionTable& table) {
  printer.feedLines(3);
  printer.endLine();
  printer.writeText(month.name + " OCCASION LIST FOR J&K CALENDAR");
  printer.endLine();
  printer.writeText(" ");
  printer.endLine();
  printer.writeText("Occasion/Day");
  printer.moveToColumn(RightColumn);
  printer.writeText("Occasion/Day");
  printer.endLine();
  printer.writeText(SeparatorLine);
  printer.endLine();
  for (int i = 1; i <= SheetRows; ++i) {
    printer.writeText(table.entry(i));
    printer.moveToColumn(RightColumn);
    // The first line pairs entries 1 and 41, the last 40 and 80.
    printer.writeText(table.entry(i + SheetRows));
    printer.endLine();
  }
  printer.feedLines(ClosingLineFeeds);
  printer.endLine();
  printer.endJob();
}

void offerOccasionSheet(Platform& platform, const OccasionMonth& month,
                        const OccasionTable& table) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 20);
  screen.writeText("DO YOU WANT DATABASE SHEET PRINTED ? (Y/N)");
  if (!platform.waitKey().isLetter('Y')) {
    screen.clear();
    screen.setMode(ScreenMode::Graphics);
    return;
  }
  screen.clear();
  screen.locate(12, 21);
  screen.writeText("PRINTING DATABASE SHEET FOR " + month.name + "...");
  printOccasionSheet(platform.printer(), month, table);
  screen.clearToMode(ScreenMode::Graphics);
}

}  // namespace jk

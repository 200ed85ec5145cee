#include "year/year_printout.h"

#include "platform/failure.h"

namespace jk {

void sendYearPage(Printer& printer, const YearPage& page) {
  // The lines are up to 72 characters; the printer must never break one. The width stays so.
  printer.setWidth(Printer::NoLineBreak);
  for (int n = 1; n <= YearPage::Lines; ++n) {
    printer.writeText(page.line(n));
    printer.endLine();
  }
  printer.endJob();
}

bool printYearPage(Platform& platform, const YearPage& page) {
  Screen& screen = platform.screen();
  screen.clear();
  screen.locate(12, 36);
  screen.writeText("Printing...");
  try {
    sendYearPage(platform.printer(), page);
  } catch (const PlatformFailure& failure) {
    platform.report(failure.what());
    platform.beep();
    return false;
  }
  return true;
}

}  // namespace jk

#include "year/year_printout.h"

#include <string>

#include "platform/failure.h"
#include "platform/pc_text.h"

namespace jk {

void sendYearPage(Printer& printer, const YearPage& page) {
  // The lines are up to 72 characters; the printer must never break one. The width stays so.
  printer.setWidth(Printer::NoLineBreak);
  // Each line goes out with its CR LF in one piece: a printer that fails midway keeps whole lines.
  for (int n = 1; n <= YearPage::Lines; ++n) {
    std::string piece = pcText(page.line(n));
    piece += "\r\n";
    printer.writeText(piece);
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
